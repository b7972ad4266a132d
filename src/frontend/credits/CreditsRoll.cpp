/*
 * Feeds credits lines one by one into a scrolling area. `Play` splits the text, and `Update` shows
 * the next line once the previous one has had time to clear the bottom edge. `ShowLine` parses it,
 * `Obey` carries out its commands and `Place` sets out the copied labels and pictures. They then
 * sit in `visibleComponents`, where `Scroll` moves them up and destroys them past the top.
 */
#include "frontend/credits/CreditsRoll.h"

#include "engine/data/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/credits/CreditsLine.h"

#include <algorithm>
#include <ranges>

namespace lf {
namespace {

float LineHeight(const Label& label)
{
    return label.PreferredHeight() + label.style.lineSpacing;
}

Label& CopyLabel(const Label& sample, GameObject& parent, std::string text)
{
    Label& copy = parent.AddChild("Text").AddComponent<Label>(std::move(text), sample.style, sample.color);
    copy.shadowOffset = sample.shadowOffset;
    return copy;
}

Image& CopyImage(const Image& sample, GameObject& parent)
{
    return parent.AddChild("Image").AddComponent<Image>(sample.size, sample.material.picture);
}

// Whether a credits text raises `CreditsRoll::kFinishEvent`.
bool Finishes(std::string_view credits)
{
    // Works on parsed tokens, so the word "finish" in a plain column, or in a command left open,
    // does not count.
    const auto isFinish = [](const CreditsToken& token) {
        return token.kind == CreditsToken::Kind::Command && token.text == "event" &&
               token.argument == CreditsRoll::kFinishEvent;
    };
    return std::ranges::any_of(std::views::split(credits, '\n'), [&](const auto line) {
        return std::ranges::any_of(ParseCreditsLine(std::string_view(line.begin(), line.end())), isFinish);
    });
}

} // namespace

void CreditsRoll::Awake()
{
    // Only the samples' objects are switched off; rows are copied onto new objects below the roll.
    for (const TextPair& pair : textPrefabs)
        pair.text->gameObject.SetActive(false);
    for (const ImagePair& pair : imagePrefabs)
        pair.image->gameObject.SetActive(false);
}

Ref<Label> CreditsRoll::getTextPrefab(std::string_view name) const
{
    // The first entry with the name wins, and an unknown name gives null.
    const auto pair = std::ranges::find(textPrefabs, name, &TextPair::name);
    return pair == textPrefabs.end() ? nullptr : pair->text;
}

Ref<Image> CreditsRoll::getImagePrefab(std::string_view name) const
{
    const auto pair = std::ranges::find(imagePrefabs, name, &ImagePair::name);
    return pair == imagePrefabs.end() ? nullptr : pair->image;
}

std::string CreditsRoll::LoadCredits(std::string_view resource)
{
    const std::optional<std::string> text = FindText(resource);
    if (text && Finishes(*text))
        return *text;
    if (text)
        Log::Error("the credits \"{}\" have no line \\event{{\"{}\"}}, so they are skipped", resource,
                   kFinishEvent);
    else
        Log::Error("there are no credits \"{}\", so they are skipped", resource);
    // Doubled braces are how the format string writes single ones, so the result is the one line
    // `\event{"finish"}`.
    return fmt::format("\\event{{\"{}\"}}", kFinishEvent);
}

void CreditsRoll::Play()
{
    // Clears the rows of an earlier run before the state is reset.
    Stop();
    // There must be at least one text style, or `at` throws.
    currentText = textPrefabs.at(0).text;
    creditLines.clear();
    // Blank lines are kept, since they become gaps in the roll.
    for (const auto line : std::views::split(credits, '\n'))
        creditLines.emplace_back(line.begin(), line.end());
    if (!Finishes(credits))
        Log::Error("the credits have no line \\event{{\"{}\"}}, so they never end", kFinishEvent);
    currentLineIndex = 0;
    m_playTime = nextShowTime = 0;
    m_isPlaying = true;
}

void CreditsRoll::Stop()
{
    m_isPlaying = m_isPaused = false;
    // The list is emptied before its objects are destroyed, so it holds none of them afterwards.
    for (const VisibleComponent& item : std::exchange(visibleComponents, {}))
        Destroy(item.object);
}

void CreditsRoll::Update()
{
    // The clock stands still during a pause, so the wait for the next line is held as well.
    if (!m_isPlaying || m_isPaused)
        return;
    m_playTime += Time::Delta();
    // At most one line enters per frame. Needing a positive speed also guards the division below,
    // and a roll slowed to 0 takes in no more lines.
    if (scrollSpeed > 0 && m_playTime >= nextShowTime && currentLineIndex < creditLines.size()) {
        // The index moves on before the line is shown, so the error messages count lines from 1.
        const float height = ShowLine(creditLines[currentLineIndex++]);
        // A row 60 high at speed 30 holds the next one back for 2 seconds, the time it takes to
        // rise by its own height.
        nextShowTime = m_playTime + height / scrollSpeed;
    }
    Scroll();
}

float CreditsRoll::ShowLine(std::string_view line)
{
    Row row;
    for (const CreditsToken& token : ParseCreditsLine(line)) {
        if (token.kind == CreditsToken::Kind::Command) {
            Obey(token, row);
            continue;
        }
        // Empty columns count towards the column width but add no label. A style command written
        // inside a column comes before its token, so it already applies to that column.
        ++row.columnCount;
        if (!token.text.empty())
            row.texts.push_back(&CopyLabel(*currentText, gameObject, token.text));
    }
    // A row with nothing to show, such as a blank line or a lone event, still takes up one line of
    // the current style.
    return row.texts.empty() && row.images.empty() ? LineHeight(*currentText) : Place(row);
}

void CreditsRoll::Obey(const CreditsToken& command, Row& row)
{
    // An unknown style leaves the current one in force, and an unknown command is ignored without
    // a message.
    if (command.text == "text") {
        if (const Ref<Label> style = getTextPrefab(command.argument))
            currentText = style;
        else
            Log::Error("credits, line {}: there is no text style \"{}\"", currentLineIndex, command.argument);
    } else if (command.text == "img") {
        if (const Ref<Image> sample = getImagePrefab(command.argument))
            row.images.push_back(&CopyImage(*sample, gameObject));
        else
            Log::Error("credits, line {}: there is no picture \"{}\"", currentLineIndex, command.argument);
    } else if (command.text == "event") {
        // Raised as the line is read, when its row is only about to enter at the bottom.
        eventCallback.Raise(command.argument);
    }
}

// Texts fill the columns from the left, whichever they were written in, and so do pictures.
float CreditsRoll::Place(const Row& row)
{
    // The count is at least 1, because a parsed line ends with a column. A width of 600 with two
    // columns gives 300 each, with middles at -150 and 150.
    const float width = size.x / static_cast<float>(row.columnCount);
    const auto middleOf = [&](std::size_t column) {
        return (static_cast<float>(column) + 0.5f) * width - size.x / 2;
    };

    float height = 0;
    for (std::size_t column = 0; column < row.texts.size(); ++column) {
        Label& label = *row.texts[column];
        const float side = label.style.align == Align::Left ? -1 : label.style.align == Align::Right ? 1 : 0;
        // Aligned text is anchored at its column's edge, moved in by the inset: in the left column
        // of that example, with an inset of 20, left-aligned text starts at -150 - (150 - 20) =
        // -280.
        Enter(label.gameObject, middleOf(column) + side * (width / 2 - columnSpace), label.PreferredHeight());
        height = std::max(height, LineHeight(label));
    }
    for (std::size_t column = 0; column < row.images.size(); ++column) {
        Image& image = *row.images[column];
        Enter(image.gameObject, middleOf(column), image.size.y);
        height = std::max(height, image.size.y);
    }
    return height;
}

void CreditsRoll::Enter(GameObject& item, float x, float height)
{
    // Starts an item centred on its object just below the rectangle: with a height of 400 and an
    // item of 40, at -220. `Scroll` removes it at 220, just past the top.
    item.transform.SetLocalXY({x, -(size.y + height) / 2});
    visibleComponents.push_back({item, height});
}

void CreditsRoll::Scroll()
{
    // Uses the speed and time step that also set the wait between lines, which keeps rows from
    // overlapping at a steady speed.
    const Vec3 rise{0, scrollSpeed * Time::Delta(), 0};
    // Entries whose object is gone are dropped here, before the loop, because erasing inside it
    // would upset the iteration. An item destroyed below therefore stays listed until a later
    // pass.
    std::erase_if(visibleComponents, [](const VisibleComponent& item) { return !item.object; });
    for (const VisibleComponent& item : visibleComponents) {
        Transform& place = item.object->transform;
        place.SetLocalPosition(place.LocalPosition() + rise);
        if (place.LocalPosition().y >= (size.y + item.Height) / 2)
            Destroy(item.object);
    }
}

} // namespace lf
