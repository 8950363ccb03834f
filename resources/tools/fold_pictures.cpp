#include "resources/tools/fold_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "resources/tools/palette.h"

namespace ui_resources {

namespace {

// One panel of the folded sheet seen from its edge: its layer counted from
// the top, and where the sheet runs across it, from the edge or fold it
// comes from to the one it goes to, in twelfths of the folded width.
struct Panel {
    int layer;
    int from;
    int to;
};

struct FoldProfile {
    std::vector<Panel> panels;
    int sheets;             // folded together, nested in each other
    bool standing;          // seen with the folds across: the panels run down the picture
    int layerSpacing = 12;  // pixels from one panel's layer to the next
};

FoldProfile ProfileOf(FoldShape shape) {
    const std::vector<Panel> half = {{0, 12, 0}, {1, 0, 12}};
    const std::vector<Panel> letter = {{0, 12, 0}, {2, 0, 12}, {1, 12, 3}};
    const std::vector<Panel> zLeft = {{2, 12, 0}, {1, 0, 6}, {0, 6, 0}};
    switch (shape) {
    case kNoFold: break;
    case kHalfFold: return {half, 1, false};
    case kMultiHalfFold:
    case kTwoStapleHalfFold:
    case kFourStapleHalfFold: return {half, 3, false};
    case kLetterFold: return {letter, 1, false};
    case kMultiLetterFold: return {letter, 3, false};
    case kZFoldLeft: return {zLeft, 1, false};
    case kZFoldRight: return {{{2, 0, 12}, {1, 12, 6}, {0, 6, 12}}, 1, false};
    case kZFoldTop: return {zLeft, 1, true};
    case kZFoldLegal: return {{{2, 0, 12}, {1, 12, 4}, {0, 4, 9}}, 1, false};
    case kZigzagFold: return {{{0, 12, 0}, {1, 0, 12}, {2, 12, 0}}, 1, false};
    case kDoubleParallelFold: return {{{0, 12, 0}, {3, 0, 12}, {2, 12, 1}, {1, 1, 11}}, 1, false};
    case kGateFold: return {{{0, 5, 0}, {1, 0, 12}, {0, 12, 7}}, 1, false};
    }
    return {{}, 1, false};
}

struct Point {
    int x;
    int y;
};

using Path = std::vector<Point>;

constexpr int kSheetSpacing = 4;

// Where sheet `sheet` lies across panel `k`: every fold turns the stack
// over, so the top sheet of one panel is the bottom one of the next.
int Across(const FoldProfile& profile, std::size_t k, int sheet) {
    const int inStack = k % 2 == 0 ? sheet : profile.sheets - 1 - sheet;
    return profile.panels[k].layer * profile.layerSpacing + inStack * kSheetSpacing;
}

// How far a sheet's fold lies inside the outermost sheet's at the fold
// after panel k: half the difference of their spans, so that they nest.
int NestingInset(const FoldProfile& profile, std::size_t k, int sheet) {
    const auto span = [&](int s) { return std::abs(Across(profile, k, s) - Across(profile, k + 1, s)); };
    int widest = 0;
    for (int s = 0; s < profile.sheets; ++s) widest = std::max(widest, span(s));
    return (widest - span(sheet)) / 2;
}

// The sheet's edge line, along the panels and round the folds, with the
// panels `unit` pixels per twelfth, before it is placed.
Path SheetPath(const FoldProfile& profile, int sheet, int unit) {
    const std::vector<Panel>& panels = profile.panels;
    const auto along = [&](std::size_t k, bool end) {
        const Panel& panel = panels[k];
        const int position = (end ? panel.to : panel.from) * unit;
        const bool atFold = end ? k + 1 < panels.size() : k > 0;
        if (!atFold) return position;
        const Panel& before = end ? panel : panels[k - 1];
        const int inward = before.to < before.from ? 1 : -1;
        return position + inward * NestingInset(profile, end ? k : k - 1, sheet);
    };
    const auto point = [&](int a, int c) { return profile.standing ? Point{c, a} : Point{a, c}; };
    Path path = {point(along(0, false), Across(profile, 0, sheet))};
    for (std::size_t k = 0; k < panels.size(); ++k) {
        path.push_back(point(along(k, true), Across(profile, k, sheet)));
        if (k + 1 < panels.size()) path.push_back(point(along(k, true), Across(profile, k + 1, sheet)));
    }
    return path;
}

int Sign(int value) { return (value > 0) - (value < 0); }

// +1 when the path turns clockwise at its first fold, -1 when it turns the
// other way: the inside of the fold is on that side of the sheet.
int FirstTurn(const Path& path) {
    if (path.size() < 3) return 1;
    const int dx0 = path[1].x - path[0].x;
    const int dy0 = path[1].y - path[0].y;
    const int dx1 = path[2].x - path[1].x;
    const int dy1 = path[2].y - path[1].y;
    return Sign(dx0 * dy1 - dy0 * dx1) >= 0 ? 1 : -1;
}

// The direction of the printed face from the sheet's edge line a to b:
// `face` is +1 for the right of the direction of travel, -1 for the left.
Point PrintedSide(Point a, Point b, int face) { return {-Sign(b.y - a.y) * face, Sign(b.x - a.x) * face}; }

// The sheet's edge line and its printed face beside it.
void DrawEdge(const Path& path, int face, Raster& raster) {
    constexpr int kThickness = 2;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Point a = path[i];
        const Point b = path[i + 1];
        const Point side = PrintedSide(a, b, face);
        const int dx = side.x * kThickness;
        const int dy = side.y * kThickness;
        raster.Line(a.x + dx, a.y + dy, b.x + dx, b.y + dy, kThickness, kAccent);
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        raster.Line(path[i].x, path[i].y, path[i + 1].x, path[i + 1].y, kThickness, kSheetEdge);
}

// One panel or fold of a sheet drawn back into the picture from its edge
// line: seen from above and from the left, so that the top of a panel and
// the left of a fold show, in colour where they are printed.
struct Face {
    Point a;
    Point b;
    bool printedShown;
};

void DrawFace(const Face& face, Point depth, Raster& raster) {
    const Point a = face.a;
    const Point b = face.b;
    const Point c{b.x + depth.x, b.y + depth.y};
    const Point d{a.x + depth.x, a.y + depth.y};
    const Colour fill = face.printedShown ? kPaleAccent : kWhite;
    raster.Triangle(a.x, a.y, b.x, b.y, c.x, c.y, fill);
    raster.Triangle(a.x, a.y, c.x, c.y, d.x, d.y, fill);
    raster.Line(b.x, b.y, c.x, c.y, 1, kSheetEdge);
    raster.Line(c.x, c.y, d.x, d.y, 1, kSheetEdge);
    raster.Line(d.x, d.y, a.x, a.y, 1, kSheetEdge);
}

std::vector<Face> FacesOf(const std::vector<Path>& paths, int face) {
    std::vector<Face> faces;
    for (const Path& path : paths) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Point side = PrintedSide(path[i], path[i + 1], face);
            const bool across = path[i].y == path[i + 1].y;
            faces.push_back({path[i], path[i + 1], across ? side.y < 0 : side.x < 0});
        }
    }
    // The lowest first: what lies higher is nearer to the eye above.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& l, const Face& r) { return l.a.y + l.b.y > r.a.y + r.b.y; });
    return faces;
}

void DrawFoldedSheets(FoldProfile profile, bool printedInside, const Box& area, Raster& raster) {
    const Point depth{area.width / 7, -area.height / 5};
    int layers = 0;
    for (const Panel& panel : profile.panels) layers = std::max(layers, panel.layer);
    const int across =
        (profile.standing ? area.width - depth.x : area.height + depth.y) - 2 * (profile.sheets - 1) * kSheetSpacing;
    profile.layerSpacing = std::clamp(across / std::max(1, layers), 6, 20);
    const int length = (profile.standing ? area.height + depth.y : area.width - depth.x) * 4 / 5;
    const int unit = std::max(1, length / 12);
    std::vector<Path> paths;
    for (int sheet = 0; sheet < profile.sheets; ++sheet) paths.push_back(SheetPath(profile, sheet, unit));
    Point low{paths[0][0]};
    Point high{paths[0][0]};
    for (const Path& path : paths) {
        for (const Point& p : path) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    const Point shift{area.x + (area.width - (high.x - low.x + depth.x)) / 2 - low.x,
                      area.y + (area.height - (high.y - low.y - depth.y)) / 2 - low.y - depth.y};
    for (Path& path : paths)
        for (Point& p : path) p = {p.x + shift.x, p.y + shift.y};
    const int face = FirstTurn(paths[0]) * (printedInside ? 1 : -1);
    for (const Face& f : FacesOf(paths, face)) DrawFace(f, depth, raster);
    for (const Path& path : paths) DrawEdge(path, face, raster);
}

void DrawTextLines(const Box& sheet, Colour colour, Raster& raster) {
    int row = 0;
    for (int y = sheet.y + 6; y + 5 < sheet.Bottom(); y += 6, ++row) {
        const int length = row % 3 == 2 ? (sheet.width - 10) * 2 / 3 : sheet.width - 10;
        raster.Fill(Box{sheet.x + 5, y, length, 2}, colour);
    }
}

void DrawFlatSheet(const Box& area, Raster& raster) {
    const int height = area.height;
    const int width = height * 3 / 4;
    const Box sheet{area.x + (area.width - width) / 2, area.y, width, height};
    raster.Fill(sheet, kWhite);
    raster.Frame(sheet, 1, kSheetEdge);
    DrawTextLines(sheet, kTextLine, raster);
}

// The stitched booklet closed, its spine on the left with the staples on
// it; printed on the outside, its front shows the print.
void DrawStitchedBooklet(int staples, bool printedInside, const Box& area, Raster& raster) {
    const int height = area.height;
    const int width = height * 2 / 3;
    const Box booklet{area.x + (area.width - width) / 2, area.y, width, height};
    raster.Fill(booklet, kWhite);
    raster.Frame(booklet, 1, kSheetEdge);
    if (!printedInside) DrawTextLines(booklet, kAccent, raster);
    raster.Line(booklet.x, booklet.y, booklet.x, booklet.Bottom() - 1, 2, kSheetEdge);
    for (int i = 1; i <= staples; ++i) {
        const int centre = booklet.y + booklet.height * i / (staples + 1);
        raster.Line(booklet.x, centre - 4, booklet.x, centre + 4, 4, kMetal);
    }
}

}  // namespace

void DrawFoldPicture(FoldShape shape, bool printedInside, Raster& raster) {
    const Box area = raster.Whole().Inset(8);
    if (shape == kNoFold) return DrawFlatSheet(area, raster);
    const FoldProfile profile = ProfileOf(shape);
    if (shape != kTwoStapleHalfFold && shape != kFourStapleHalfFold)
        return DrawFoldedSheets(profile, printedInside, area, raster);
    const int half = area.width / 2;
    DrawFoldedSheets(profile, printedInside, Box{area.x, area.y, half, area.height}, raster);
    DrawStitchedBooklet(shape == kTwoStapleHalfFold ? 2 : 4, printedInside,
                        Box{area.x + half, area.y, area.width - half, area.height}, raster);
}

}  // namespace ui_resources
