/*
 * Registers the menu commands that open each multimedia dialog. It also provides Edit Tag entry
 * points that open a dialog prefilled from an existing tag's text. Every dialog opened here runs
 * modally, and the call returns when it closes.
 */
#include "builders/ui/multimedia_dialog_commands.h"

#include "builders/ui/applet_dialogs.h"
#include "builders/ui/float_frame_dialog.h"
#include "builders/ui/horizontal_rule_dialog.h"
#include "builders/ui/marquee_dialog.h"
#include "builders/ui/sound_dialogs.h"
#include "context/app_context.h"
#include "context/command_table.h"

namespace quillane {

namespace {

// Opens the dialog over the window whose menu was used, else the active one.
template <typename Dialog>
CommandHandler OpenDialog(QWidget* parent) {
    // The handler captures only the parent widget. The view is chosen each time the command runs:
    // the menu's window if one is given, else the active document. Nothing opens when neither
    // exists.
    return [parent](AppContext& ctx, DocumentView* target) {
        if (DocumentView* view = target ? target : ctx.activeDocument()) {
            Dialog dialog(ctx, *view, parent);
            dialog.exec();
        }
    };
}

}  // namespace

void RegisterMultimediaDialogs(CommandTable& table, QWidget* parent) {
    table.add("mnuNSHR", OpenDialog<HorizontalRuleDialog>(parent));
    table.add("mnuJavaApplet", OpenDialog<AppletDialog>(parent));
    table.add("mnuJavaParam", OpenDialog<ParameterDialog>(parent));
    table.add("mnuBGSound", OpenDialog<BackgroundSoundDialog>(parent));
    table.add("mnuembed", OpenDialog<EmbedDialog>(parent));
    table.add("mnuFloatFrame", OpenDialog<FloatingFrameDialog>(parent));
    table.add("mnuMarquee", OpenDialog<MarqueeDialog>(parent));
}

void EditRuleTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    HorizontalRuleDialog dialog(ctx, view, parent);
    // The tag's fields are set after construction and before exec, so the dialog shows them when
    // it first appears.
    dialog.setFields(HrFieldsFromTag(tagText));
    dialog.exec();
}

void EditAppletTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    AppletDialog dialog(ctx, view, parent);
    dialog.fillFromTag(tagText);
    dialog.exec();
}

void EditParamTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    ParameterDialog dialog(ctx, view, parent);
    dialog.setFields(ParamFieldsFromTag(tagText));
    dialog.exec();
}

}  // namespace quillane
