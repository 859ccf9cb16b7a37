/*
 * Sends the painted maps to the 3D host after storing how their bitmaps are to be named. The
 * widgets are loaded from the preferences at the start and whenever the scene is replaced, and are
 * written back only by Go, so choices not yet sent are lost when a new scene arrives.
 */
#include "app/pages/out_3d_page.h"

#include <QLineEdit>

#include "app/devices/host_link.h"
#include "app/main_frame.h"
#include "app/views/main_view.h"
#include "app/widgets/layouts.h"
#include "app/widgets/radio_group.h"
#include "scene/preferences.h"

namespace {

// Listed in the same order as the radio buttons' texts.
enum class Method { Overwrite, Generate };

}  // namespace

C3DOutPage::C3DOutPage(CVelmarisView& view)
    : Page(view),
      method_(new RadioGroup({"Overwrite Old Bitmaps", "Generate New Bitmaps"}, this)),
      prefix_(new QLineEdit) {
    method_->SetPrompts(
        {"Has the host store the maps under their old names", "Has the host store the maps under new names"});
    prefix_->setMaxLength(kMaxBitmapPrefixLength);
    SetPrompt(*prefix_, "Sets the text that the new names start with");
    SetContents(Column({Group("Method", method_->AsColumn()), Group("New Bitmap Names", Column({"Prefix", prefix_})),
                        Button("Go!", "Sends the painted maps to the 3D host", [this] { Go(); }), kStretch}));

    ShowPreferences();
    connect(&view, &CVelmarisView::SceneReplaced, this, &C3DOutPage::ShowPreferences);
}

void C3DOutPage::ShowPreferences() {
    method_->SetValue(g_OverwriteOldBitmaps ? Method::Overwrite : Method::Generate);
    prefix_->setText(g_NewBitmapPrefix);
}

void C3DOutPage::Go() {
    // Both preferences are stored before the send is started.
    g_OverwriteOldBitmaps = method_->Value<Method>() == Method::Overwrite;
    g_NewBitmapPrefix = prefix_->text();
    View().Frame().Host().SendMaterialsToHost();
}
