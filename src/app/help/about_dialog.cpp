#include "app/help/about_dialog.h"

#include <utility>

#include <QFormLayout>
#include <QMouseEvent>

#include "app/artwork.h"
#include "app/widgets/layouts.h"
#include "platform/system_memory.h"
#include "scene/scene.h"

namespace {

constexpr int kIconSide = 64;
constexpr QPoint kTeamPicturePlace(80, 80);

QGroupBox* Figures(const QString& title, std::initializer_list<std::pair<const char*, qint64>> figures) {
    auto* form = new QFormLayout;
    for (const auto& [label, value] : figures) {
        auto* number = new QLabel(QString::number(value));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->addRow(label, number);
    }
    return Group(title, form);
}

}  // namespace

CAboutDialog::CAboutDialog() : Dialog("About Velmaris Brennalto 1.80"), icon_(new QLabel) {
    icon_->setPixmap(Icon("velmaris").pixmap(kIconSide));
    icon_->setFixedSize(kIconSide, kIconSide);

    auto* name = new QLabel("Velmaris Brennalto Version 1.80");
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    QBoxLayout* credits =
        Column({name, "Paint straight onto 3D models.", "Made by the Velmaris team with Qt and ImageMagick."});

    const SystemMemory memory = ReadSystemMemory();
    QGroupBox* scene = Figures("Scene Information", {{"Vertices:", g_Scene.vertexCount},
                                                     {"Faces:", g_Scene.faceCount},
                                                     {"Objects:", g_Scene.objectCount},
                                                     {"Materials:", g_Scene.materialCount}});
    QGroupBox* usage = Figures("Memory Usage (kB)", {{"Total RAM:", memory.total},
                                                     {"RAM Free:", memory.available},
                                                     {"Page Space:", memory.swapTotal},
                                                     {"Page Free:", memory.swapFree}});

    QBoxLayout* body = Column({Row({icon_, {credits, 1}}), Row({{scene, 1}, {usage, 1}}),
                               "This program comes with no warranty of any kind."});
    body->setSpacing(fontMetrics().height());
    credits->setSpacing(0);
    SetBodyWithOneButton(body, "OK");
}

void CAboutDialog::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && icon_->geometry().contains(event->pos()) &&
        event->buttons().testFlag(Qt::RightButton) &&
        event->modifiers().testFlags(Qt::ControlModifier | Qt::ShiftModifier)) {
        CTeamPictureDialog().Run();
    }
}

CTeamPictureDialog::CTeamPictureDialog() : Dialog("The Velmaris Team") {
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(":/pictures/team.jpg"));
    setFixedSize(picture->sizeHint());
    move(kTeamPicturePlace);
}
