/*
 * Turns a RenderOptions value into controls and the controls back into a value. The constructor
 * keeps a copy in old_, fills the controls, and has LevelGrid arrange the two radio groups as
 * columns on either side of one shared column of level names. Options reads the controls when it
 * is called, so nothing is passed back while the user is choosing.
 */
#include "app/dialogs/render_options_dialog.h"

#include <array>

#include <QGridLayout>

#include "app/widgets/layouts.h"
#include "app/widgets/radio_group.h"

namespace {

// By RenderLevel.
constexpr std::array kLevelNames = {"Wire Frame", "Flat Shaded", "Flat Textured", "Smooth Textured", "Smooth Bumped"};
// The radios and the grid's rows are both counted from the names, so the list alone decides how
// many levels are offered.
constexpr int kLevelCount = std::ssize(kLevelNames);
constexpr int kMaxAcceleration = 50;

}  // namespace

// The radios are made with empty captions, because LevelGrid puts the names in labels between the
// two columns.
CRenderOptionsDialog::CRenderOptionsDialog(const RenderOptions& options)
    : Dialog("Rendering Options"),
      old_(options),
      moveLevel_(new RadioGroup(QStringList(kLevelCount, QString()), this)),
      stillLevel_(new RadioGroup(QStringList(kLevelCount, QString()), this)),
      twoSided_(Check("Render Two Sided", options.twoSided)),
      lightBothSides_(Check("Light Both Sides Of Object", options.lightBothSides)),
      acceleration_(SpinBox(1, kMaxAcceleration, options.acceleration)) {
    moveLevel_->SetValue(options.moveLevel);
    stillLevel_->SetValue(options.stillLevel);
    SetPrompt(*twoSided_, "Also draws the faces that are turned away");
    SetPrompt(*lightBothSides_, "Lights the back of a face like its front");
    SetPrompt(*acceleration_, "The wire frame draws only one face in this many");

    SetBody(Row({Group("Render Level", LevelGrid()),
                 Column({Group("Options", Column({twoSided_, lightBothSides_})),
                         Group("Wireframe Draw Speed", Row({"Acceleration:", acceleration_, kStretch}))})}));
    FixSize();
}

QLayout* CRenderOptionsDialog::LevelGrid() {
    auto* grid = new QGridLayout;
    const auto addColumn = [grid](int column, const QString& heading, const RadioGroup& radios) {
        grid->addWidget(new QLabel(heading), 0, column, Qt::AlignCenter);
        // The heading takes row 0, so each level sits one row further down: "Flat Textured", level
        // 2, is in row 3, level with its label.
        for (int level = 0; level < kLevelCount; ++level) {
            QAbstractButton* radio = radios.button(level);
            // A radio without a caption has nothing to announce, so it gets a name such as "Move:
            // Wire Frame", which also serves as its prompt.
            radio->setAccessibleName(heading + ": " + kLevelNames[level]);
            SetPrompt(*radio, radio->accessibleName());
            grid->addWidget(radio, level + 1, column, Qt::AlignCenter);
        }
    };
    addColumn(0, "Move", *moveLevel_);
    for (int level = 0; level < kLevelCount; ++level) {
        grid->addWidget(new QLabel(kLevelNames[level]), level + 1, 1, Qt::AlignCenter);
    }
    addColumn(2, "Static", *stillLevel_);
    return grid;
}

// The levels that the dialog was given are the fallbacks for the two radio groups.
RenderOptions CRenderOptionsDialog::Options() const {
    return {.moveLevel = moveLevel_->ValueOr(old_.moveLevel),
            .stillLevel = stillLevel_->ValueOr(old_.stillLevel),
            .twoSided = twoSided_->isChecked(),
            .lightBothSides = lightBothSides_->isChecked(),
            .acceleration = acceleration_->value()};
}
