/*
 * Builds the MAP and AREA lines of a client-side image map, one area at a time. The shape table
 * pairs each option button with a shape name and its coordinate labels. The chosen shape name
 * lives in the context's builder state for the whole run. ImageMapSequence writes the opening MAP
 * line with the first accepted area and records that in mapStarted_; done() writes the closing
 * tag. Calls therefore run chooseShape, then insertArea one or more times, then done.
 */
#include "builders/image_map.h"

#include "context/app_context.h"
#include "editor/insertion.h"
#include "text/no_case.h"

namespace quillane {

namespace {

constexpr const char* kCircleLabels[] = {"Circle center X-coordinate:", "Circle center Y-coordinate:",
                                         "Circle radius:"};
constexpr const char* kRectLabels[] = {"Upper left X-coordinate:", "Upper left Y-coordinate:",
                                       "Lower right X-coordinate:", "Lower right Y-coordinate:"};
constexpr const char* kPolyLabels[] = {"First vertex X-coordinate:",  "First vertex Y-coordinate:",
                                       "Second vertex X-coordinate:", "Second vertex Y-coordinate:",
                                       "Third vertex X-coordinate:",  "Third vertex Y-coordinate:"};

const MapShape kShapes[] = {
    {"SSOption1", "Circle", kCircleLabels},
    {"SSOption2", "Rect", kRectLabels},
    {"SSOption3", "Poly", kPolyLabels},
};

constexpr const char* kCrLf = "\r\n";

// Joins x,y pairs with spaces: Circle gives "10,20 5" and Rect gives "0,0 50,40". Any other name,
// including an empty one, is written as Poly with three vertices.
std::string CoordsText(const std::array<std::string, 6>& c, std::string_view shape) {
    if (shape == "Circle") return c[0] + "," + c[1] + " " + c[2];
    if (shape == "Rect") return c[0] + "," + c[1] + " " + c[2] + "," + c[3];
    return c[0] + "," + c[1] + " " + c[2] + "," + c[3] + " " + c[4] + "," + c[5];
}

}  // namespace

std::span<const MapShape> MapShapes() { return kShapes; }

MapAreaResult BuildMapArea(const UseMapFields& f, bool mapStarted, std::string_view shape) {
    if (f.url.empty() || (f.url.size() == 7 && FindNoCase(f.url, "http://") == 0))
        return ImageMessage{"Enter URL to link image area to.", "Combo1"};

    MapAreaLines out;
    out.mapStarted = mapStarted;
    // Only the first area needs a map name. Later areas go inside the MAP already written and
    // ignore the name field.
    if (!mapStarted) {
        if (f.mapName.empty()) return ImageMessage{"Enter a name for your image map.", "Text1"};
        out.text = "<MAP NAME=\"" + f.mapName + "\">" + kCrLf;
        // The returned flag tells the caller that the MAP line is now part of the text.
        out.mapStarted = true;
    }
    out.text += "<AREA SHAPE=" + std::string(shape) + " COORDS=\"" + CoordsText(f.coords, shape) + "\"";
    out.text += " HREF=\"" + f.url + "\"";
    if (!f.target.empty()) out.text += " TARGET=\"" + f.target + "\"";
    out.text += ">";
    out.text += kCrLf;
    return out;
}

const std::string& ImageMapSequence::shape() const { return ctx_.builders.imageMapShape; }

void ImageMapSequence::chooseShape(std::string_view name) { ctx_.builders.imageMapShape = std::string(name); }

std::optional<ImageMessage> ImageMapSequence::insertArea(const UseMapFields& fields) {
    // The shape comes from the shared builder state. Before any shape button is pressed it is
    // empty, which writes "SHAPE=" with no value and six Poly coordinates.
    MapAreaResult result = BuildMapArea(fields, mapStarted_, ctx_.builders.imageMapShape);
    if (auto* message = std::get_if<ImageMessage>(&result)) return *message;
    const MapAreaLines& lines = std::get<MapAreaLines>(result);
    SaveUndoSnapshot(ctx_, view_);
    InsertText(view_, lines.text, false);
    // mapStarted_ changes only after a successful insert, so if the first area is refused the MAP
    // line is still written next time.
    mapStarted_ = lines.mapStarted;
    return std::nullopt;
}

// Writes the closing tag whether or not any area was inserted.
void ImageMapSequence::done() { InsertText(view_, "</MAP>", true); }

}  // namespace quillane
