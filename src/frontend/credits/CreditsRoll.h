#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class Image;
class Label;
struct CreditsToken;

// Scrolls a credits text (see CreditsLine.h) up through a rectangle of a canvas, centred on its object.
// It never ends by itself: the text has to raise an event for that.
class CreditsRoll final : public Component {
public:
    // The samples that rows are copied from. They are never shown themselves.
    struct TextPair {
        std::string name;
        Ref<Label> text;
    };
    struct ImagePair {
        std::string name;
        Ref<Image> image;
    };
    using EventCallback = Event<const std::string&>;
    // The event of the last line, after which the screen moves on.
    static constexpr std::string_view kFinishEvent = "finish";

    std::vector<TextPair> textPrefabs; // the first is the default style
    std::vector<ImagePair> imagePrefabs;
    std::string credits;
    Vec2 size;
    float scrollSpeed = 30; // canvas units per second
    float columnSpace = 20; // the inset of left- and right-aligned text
    EventCallback eventCallback;

    // The credits of a resource. Missing ones, and those that would never end, are an error and are skipped:
    // the text given instead raises `kFinishEvent` at once, so the screen moves on as at their end.
    static std::string LoadCredits(std::string_view resource);

    // From the first line. A text that never raises `kFinishEvent` is an error: only a key would end it.
    void Play();
    // Also clears the screen.
    void Stop();
    void Pause() { m_isPaused = m_isPlaying; }
    void Resume() { m_isPaused = false; }

    float PlayTime() const { return m_playTime; }
    bool IsPlaying() const { return m_isPlaying; }
    bool IsPaused() const { return m_isPaused; }

    Ref<Label> getTextPrefab(std::string_view name) const;
    Ref<Image> getImagePrefab(std::string_view name) const;

private:
    // A text or a picture on screen.
    struct VisibleComponent {
        Ref<GameObject> object;
        float Height;
    };
    struct Row {
        std::vector<Label*> texts;
        std::vector<Image*> images;
        int columnCount = 0;
    };

    void Awake() override;
    void Update() override;

    // Returns the row's height.
    float ShowLine(std::string_view line);
    void Obey(const CreditsToken& command, Row& row);
    float Place(const Row& row);
    void Enter(GameObject& item, float x, float height);
    void Scroll();

    Ref<Label> currentText;
    std::vector<std::string> creditLines;
    std::size_t currentLineIndex = 0;
    std::vector<VisibleComponent> visibleComponents;
    float nextShowTime = 0;
    float m_playTime = 0;
    bool m_isPlaying = false;
    bool m_isPaused = false;
};

} // namespace lf
