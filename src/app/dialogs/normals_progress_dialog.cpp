#include "app/dialogs/normals_progress_dialog.h"

#include <QProgressBar>

#include "app/dialogs/dialog.h"
#include "app/widgets/layouts.h"
#include "app/window_placement.h"

namespace {

constexpr int kNoticeableMilliseconds = 100;
constexpr int kWidthInCharacters = 60;

}  // namespace

CNormalsProgressDialog::CNormalsProgressDialog(const QString& caption)
    : QDialog(DialogParent(), Qt::CustomizeWindowHint | Qt::WindowTitleHint), bar_(new QProgressBar) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_ShowWithoutActivating);
    bar_->setMinimumWidth(fontMetrics().averageCharWidth() * kWidthInCharacters);
    setLayout(Column({bar_}));
    sinceStart_.start();
}

void CNormalsProgressDialog::SetPercent(int percent) {
    bar_->setValue(percent);
    if (!isVisible() && sinceStart_.hasExpired(kNoticeableMilliseconds)) ShowAtOnce(*this);
}
