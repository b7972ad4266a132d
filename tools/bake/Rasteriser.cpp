#include "Rasteriser.h"

#include <glm/common.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lf::bake {
namespace {

// Below this many texels, drawing a whole sheet is cheaper than a second run of the program.
constexpr int kSmallSheet = 400 * 400;
// A sketch has one texel for this many each way.
constexpr int kSketchStep = 4;
// In sketch texels: room for the faint rim of a blur, which a sketch can lose.
constexpr int kSketchMargin = 4;

bool Run(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child;
    int status;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// The part of a sheet that lies under an area of its texels.
Box BoxOf(const Drawing& drawing, Area area)
{
    const double scale = drawing.TexelsPerSvgUnit();
    return {drawing.ViewBox().corner + glm::dvec2(area.x, area.y) / scale,
            glm::dvec2(area.width, area.height) / scale};
}

Bitmap ReadyForFiltering(const Bitmap& bitmap, bool wraps)
{
    // Extruded before the bleeding so that colour crosses a tile's seam, and again to carry it outwards.
    Bitmap bled = bitmap.Extruded(Cutout::kBorder, wraps);
    bled.Bleed();
    return bled.Cropped({Cutout::kBorder, Cutout::kBorder, bitmap.Width(), bitmap.Height()})
        .Extruded(Cutout::kBorder, wraps);
}

} // namespace

std::vector<Cutout> Rasteriser::Cut(const Drawing& drawing, const std::string& name) const
{
    if (drawing.Pieces().empty())
        return {CutWhole(drawing, name)};

    std::vector<Cutout> cutouts;
    for (const auto& [piece, pivot] : drawing.Pieces())
        cutouts.push_back(CutPiece(drawing, name, piece));
    return cutouts;
}

std::vector<Cutout> Rasteriser::CutEveryRendering(const std::string& svg, const std::string& name) const
{
    const Drawing drawing(svg);
    std::vector<Cutout> cutouts = Cut(drawing, name);
    for (int closeUp = 0; closeUp < drawing.CloseUps(); ++closeUp) {
        for (Cutout& cutout : Cut(Drawing(svg, closeUp), name)) {
            cutout.closeUp = closeUp;
            cutouts.push_back(std::move(cutout));
        }
    }
    return cutouts;
}

Cutout Rasteriser::CutWhole(const Drawing& drawing, const std::string& name) const
{
    const Box box = drawing.ViewBox();
    const glm::ivec2 texels = glm::max(glm::round(box.size * drawing.TexelsPerSvgUnit()), 1.0);
    return {name, box, ReadyForFiltering(Render(drawing.View("", box, texels)), drawing.IsTile())};
}

Cutout Rasteriser::CutPiece(const Drawing& drawing, const std::string& sheetName,
                            const std::string& piece) const
{
    const Area drawn = AreaWorthDrawing(drawing, piece);
    const Bitmap bitmap = Render(drawing.View(piece, BoxOf(drawing, drawn), {drawn.width, drawn.height}));
    if (bitmap.Ink().IsEmpty())
        throw std::runtime_error("the piece \"" + piece + "\" draws nothing inside the viewBox");

    // One clear texel all round keeps the outline smooth when the piece turns.
    const Area kept = bitmap.Ink().Grown(1);
    Box box = BoxOf(drawing, {drawn.x + kept.x, drawn.y + kept.y, kept.width, kept.height});
    box.corner -= drawing.Pieces().at(piece);
    return {sheetName + "/" + piece, box, ReadyForFiltering(bitmap.Cropped(kept), false)};
}

// Every filter costs as much as the canvas is large, so a quick sketch first finds where the piece lies.
Area Rasteriser::AreaWorthDrawing(const Drawing& drawing, const std::string& piece) const
{
    const glm::ivec2 texels = glm::ceil(drawing.ViewBox().size * drawing.TexelsPerSvgUnit());
    const Area sheet{0, 0, texels.x, texels.y};
    if (texels.x * texels.y < kSmallSheet)
        return sheet;

    const glm::ivec2 size = (texels + kSketchStep - 1) / kSketchStep;
    const Box sketched = BoxOf(drawing, {0, 0, size.x * kSketchStep, size.y * kSketchStep});
    const Area ink = Render(drawing.View(piece, sketched, size)).Ink();
    if (ink.IsEmpty())
        return sheet;
    const Area room = ink.Grown(kSketchMargin);
    return {room.x * kSketchStep, room.y * kSketchStep, room.width * kSketchStep, room.height * kSketchStep};
}

Bitmap Rasteriser::Render(const std::string& svg) const
{
    const Path input = m_scratch.string() + ".svg";
    const Path output = m_scratch.string() + ".png";
    WriteFile(input, svg);
    if (!Run({m_program, "--output", output, input}))
        throw std::runtime_error(m_program.string() + " could not draw it");
    Bitmap bitmap = Bitmap::Decode(ReadFile(output));
    remove(input);
    remove(output);
    return bitmap;
}

} // namespace lf::bake
