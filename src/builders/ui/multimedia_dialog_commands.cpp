#include "builders/ui/multimedia_dialog_commands.h"

#include "app/app_context.h"
#include "app/command_table.h"
#include "builders/ui/applet_dialogs.h"
#include "builders/ui/float_frame_dialog.h"
#include "builders/ui/hr_dialog.h"
#include "builders/ui/marquee_dialog.h"
#include "builders/ui/sound_dialogs.h"

namespace quillane {

namespace {

// Opens the dialog over the window whose menu was used, else the active one.
template <typename Dialog>
CommandHandler OpenDialog(QWidget* parent) {
    return [parent](AppContext& ctx, DocumentView* target) {
        if (DocumentView* view = target ? target : ctx.activeDocument()) {
            Dialog dialog(ctx, *view, parent);
            dialog.exec();
        }
    };
}

}  // namespace

void RegisterMultimediaDialogs(CommandTable& table, QWidget* parent) {
    table.add("mnuNSHR", OpenDialog<HRForm>(parent));
    table.add("mnuJavaApplet", OpenDialog<Applet>(parent));
    table.add("mnuJavaParam", OpenDialog<Parametr>(parent));
    table.add("mnuBGSound", OpenDialog<BGSound>(parent));
    table.add("mnuembed", OpenDialog<EMBEDITEM>(parent));
    table.add("mnuFloatFrame", OpenDialog<Float>(parent));
    table.add("mnuMarquee", OpenDialog<Marquee>(parent));
}

void EditRuleTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    HRForm dialog(ctx, view, parent);
    dialog.setFields(HrFieldsFromTag(tagText));
    dialog.exec();
}

void EditAppletTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    Applet dialog(ctx, view, parent);
    dialog.fillFromTag(tagText);
    dialog.exec();
}

void EditParamTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    Parametr dialog(ctx, view, parent);
    dialog.setFields(ParamFieldsFromTag(tagText));
    dialog.exec();
}

}  // namespace quillane
