#pragma once

#include "Bitmap.h"
#include "Drawing.h"
#include "Files.h"

#include <vector>

namespace lf::bake {

// One picture, ready for a page.
struct Cutout {
    // Texels around the picture that only filtering sees.
    static constexpr int kBorder = 1;

    std::string name;
    Box box; // what the texels inside the border cover, measured from the pivot
    Bitmap bitmap;
    // Which of the drawing's finer renderings this belongs to, from 0; below 0 its own.
    int closeUp = -1;
};

// Turns drawings into cutouts by running rsvg-convert.
class Rasteriser {
public:
    // Files whose names begin with `scratch` come and go while it works.
    Rasteriser(Path program, Path scratch) : m_program(std::move(program)), m_scratch(std::move(scratch)) {}

    std::vector<Cutout> Cut(const Drawing& drawing, const std::string& name) const;
    // The drawing at its own density and then at each of its finer ones.
    std::vector<Cutout> CutEveryRendering(const std::string& svg, const std::string& name) const;

private:
    Cutout CutWhole(const Drawing& drawing, const std::string& name) const;
    Cutout CutPiece(const Drawing& drawing, const std::string& sheetName, const std::string& piece) const;
    Area AreaWorthDrawing(const Drawing& drawing, const std::string& piece) const;
    Bitmap Render(const std::string& svg) const;

    Path m_program;
    Path m_scratch;
};

} // namespace lf::bake
