#include "app/dialogs/layer_question_dialogs.h"

#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>

#include "app/dialogs/layer_size_dialog.h"
#include "app/widgets/layouts.h"
#include "app/widgets/radio_group.h"

namespace {

class BitmapTextureDialog final : public LayerSizeDialog {
public:
    BitmapTextureDialog(const MaterialRecord& material, const BitmapTextureChoice& proposal)
        : LayerSizeDialog("Bitmap Texture", material.name),
          use_(
              new RadioGroup({"Generate a bitmap from diffuse colour", "Use the diffuse colour for rendering"}, this)) {
        SetBody(Column({MaterialRow(), "This material has no bitmap associated with it.",
                        Paragraph("In order to paint on this object, Velmaris must add one, if you wish to paint on "
                                  "this object select the first radio button:"),
                        use_->button(kGenerate), Group("How large should the bitmap be?", SizeRow()),
                        Paragraph("If you do not wish to paint on the object, select this option:"),
                        use_->button(kDiffuseColour)}));
        connect(use_, &QButtonGroup::idToggled, this, [this] { EnableSize(Choice().generate); });
        use_->SetValue(proposal.generate ? kGenerate : kDiffuseColour);
        ShowSize(proposal.size);
        FocusSize();
    }

    BitmapTextureChoice Choice() const { return {use_->Value() == kGenerate, LayerSize()}; }

private:
    static constexpr int kGenerate = 0;
    static constexpr int kDiffuseColour = 1;

    QSize LayerSize() const override { return {std::abs(TypedSize().width()), std::abs(TypedSize().height())}; }

    RadioGroup* use_;
};

class TexturemapSizeDialog final : public LayerSizeDialog {
public:
    TexturemapSizeDialog(const MaterialRecord& material, const TexturemapSizeChoice& proposal)
        : LayerSizeDialog("Texturemap Size", material.name) {
        auto* rows = new QGridLayout;
        rows->setColumnStretch(0, 1);
        for (const MapType type : kMapImageOrder) {
            const int row = rows->rowCount();
            rows->addWidget(MapText(material.Slot(type), type), row, 0);
            placements_[type] = new RadioGroup({"Scale", "Tile", "Decal"}, this);
            placements_[type]->SetValue(proposal.placements[type]);
            rows->addLayout(placements_[type]->AsRow(), row, 1);
        }
        SetBody(
            Column({MaterialRow(), "Choose bitmap for default size,  or enter x and y size below", rows, SizeRow()}));
        ShowSize(proposal.size);
        // Were the first row to get the focus, its size would replace the proposal.
        FocusSize();
    }

    TexturemapSizeChoice Choice() const {
        TexturemapSizeChoice choice{.size = LayerSize()};
        for (const MapType type : kMapTypes) choice.placements[type] = placements_[type]->Value<MapPlacement>();
        return choice;
    }

private:
    static constexpr QSize kSizeWithoutMap{200, 200};
    static constexpr int kMapTextCharacters = 40;

    // Giving it the focus takes the map's size for the layers.
    QLineEdit* MapText(const MapSlot& slot, MapType type) {
        const QSize size = slot.mapLoaded() ? slot.mapImage.Bounds().size() : kSizeWithoutMap;
        auto* text = new QLineEdit(QString("%1: %2  %3 x %4")
                                       .arg(MapInfo(type).shortName, slot.mapLoaded() ? slot.mapName : "<None Loaded>",
                                            QString::number(size.width()), QString::number(size.height())));
        text->setReadOnly(true);
        text->setCursorPosition(0);
        text->setMinimumWidth(kMapTextCharacters * fontMetrics().averageCharWidth());
        SetPrompt(*text, "Click to give the layers the size of this bitmap");
        connect(qApp, &QApplication::focusChanged, this, [=, this](const QWidget*, const QWidget* to) {
            if (to == text) ShowSize(size);
        });
        return text;
    }

    PerMap<RadioGroup*> placements_;
};

template <class QuestionDialog, class Choice>
std::optional<Choice> Ask(const MaterialRecord& material, const Choice& proposal) {
    QuestionDialog dialog(material, proposal);
    if (!dialog.Run()) return std::nullopt;
    return dialog.Choice();
}

}  // namespace

std::optional<BitmapTextureChoice> LayerQuestionDialogs::AskBitmapTexture(const MaterialRecord& material,
                                                                          const BitmapTextureChoice& proposal) {
    return Ask<BitmapTextureDialog>(material, proposal);
}

std::optional<TexturemapSizeChoice> LayerQuestionDialogs::AskTexturemapSize(const MaterialRecord& material,
                                                                            const TexturemapSizeChoice& proposal) {
    return Ask<TexturemapSizeDialog>(material, proposal);
}
