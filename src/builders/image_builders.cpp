/*
 * Builds an IMG tag from the image dialog's fields, optionally wrapped in an A HREF link, and
 * reads those fields back out of an existing tag for editing. Video and image-map attributes are
 * built first as two ready-made attribute groups, which BuildImageTag splices in at fixed places.
 * A failed check returns a message naming the control to focus, not tag text. InsertImageTag takes
 * an undo snapshot and inserts only when the build succeeded.
 */
#include "builders/image_builders.h"

#include "builders/attribute_text.h"
#include "editor/insertion.h"
#include "editor/tag_attribute.h"
#include "text/no_case.h"

namespace quillane {

namespace {

bool IsBareHttp(std::string_view text) {
    return text.size() == 7 && FindNoCase(text, "http://") == 0;
}

}  // namespace

AdvancedImageAttributes ComputeAdvancedImageAttributes(const VideoFields& video) {
    AdvancedImageAttributes out;
    // Loop, start and controls count only when there is a video file. Without one the whole video
    // group stays empty.
    if (!video.videoFile.empty()) {
        out.videoGroup = QuotedAttribute("DYNSRC", video.videoFile);
        out.videoGroup += OptionalPlainAttribute("LOOP", video.loop);
        out.videoGroup += OptionalPlainAttribute("START", video.start);
        if (video.vcrControls) out.videoGroup += " CONTROLS";
    }
    if (video.isMap) out.mapGroup += " ISMAP";
    // The "#" is added to the map name here; ImageFieldsFromTag drops the first character to undo
    // it.
    if (video.useMap) out.mapGroup += QuotedAttribute("USEMAP", "#" + video.mapName);
    return out;
}

ImageTagResult BuildImageTag(const LinkGraphFields& f, const AdvancedImageAttributes& advanced,
                             std::string_view alignValue) {
    // Checks run in order, filename first, so only the first problem is reported.
    if (f.fileName.empty()) return ImageMessage{"Please enter image filename in the box below.", "GraphText"};
    if (f.linked && (f.linkTarget.empty() || IsBareHttp(f.linkTarget))) {
        return ImageMessage{
            "Please enter URL or the filename of an External image or Sound to be linked in the appropriate box",
            "XimageLink"};
    }

    // Attribute order is fixed: SRC, LOWSRC, the video group, ALT, align, sizes and spacing, then
    // the map group.
    std::string element = "<IMG";
    element += QuotedAttribute("SRC", f.fileName);
    element += OptionalQuotedAttribute("LOWSRC", f.lowSrc);
    element += advanced.videoGroup;
    element += OptionalQuotedAttribute("ALT", f.alt);
    // alignValue goes in raw, so it must carry its own leading space, as AlignValue's output does.
    element += alignValue;
    element += OptionalPlainAttribute("WIDTH", f.width);
    element += OptionalPlainAttribute("HEIGHT", f.height);
    element += OptionalPlainAttribute("BORDER", f.border);
    element += OptionalPlainAttribute("VSPACE", f.vspace);
    element += OptionalPlainAttribute("HSPACE", f.hspace);
    element += advanced.mapGroup;
    element += '>';

    if (!f.linked) return element;
    return "<A" + QuotedAttribute("HREF", f.linkTarget) + ">" + element + "</A>";
}

std::optional<ImageMessage> InsertImageTag(AppContext& ctx, DocumentView& view, const LinkGraphFields& fields,
                                           const AdvancedImageAttributes& advanced, std::string_view alignValue) {
    ImageTagResult result = BuildImageTag(fields, advanced, alignValue);
    // A refused build leaves both the document and its undo history untouched.
    if (auto* message = std::get_if<ImageMessage>(&result)) return *message;
    // The snapshot is taken before the insertion so that undo restores the text as it was.
    SaveUndoSnapshot(ctx, view);
    InsertText(view, std::get<std::string>(result), true);
    return std::nullopt;
}

ImageTagFields ImageFieldsFromTag(std::string_view tag) {
    ImageTagFields out;
    VideoFields& v = out.video;
    v.videoFile = GetTagAttribute(tag, "DYNSRC=");
    v.loop = GetTagAttribute(tag, "LOOP=");
    v.start = GetTagAttribute(tag, "START=");
    v.vcrControls = TagHasWord(tag, "CONTROLS");
    const std::string useMap = GetTagAttribute(tag, "USEMAP=");
    v.useMap = !useMap.empty();
    // Drops the first character, the "#" that ComputeAdvancedImageAttributes writes in front of
    // the map name.
    v.mapName = useMap.empty() ? std::string() : useMap.substr(1);
    v.isMap = TagHasWord(tag, "ISMAP");

    LinkGraphFields& f = out.image;
    f.alt = GetTagAttribute(tag, "ALT=");
    f.width = GetTagAttribute(tag, "WIDTH=");
    f.height = GetTagAttribute(tag, "HEIGHT=");
    f.fileName = GetTagAttribute(tag, "SRC=");
    f.border = GetTagAttribute(tag, "BORDER=");
    f.lowSrc = GetTagAttribute(tag, "LOWSRC=");
    f.vspace = GetTagAttribute(tag, "VSPACE=");
    f.hspace = GetTagAttribute(tag, "HSPACE=");
    // Align is returned as raw attribute text, not as a list item.
    out.align = GetTagAttribute(tag, "ALIGN=");
    return out;
}

}  // namespace quillane
