/*
 * Draws a message pane and the lights of the keyboard locks. The pane shows whatever ShownText
 * yields: the prompt while there is one, otherwise the text. An event filter on the whole
 * application supplies the prompts and tells when the locks may have changed.
 */
#include "app/widgets/status_bar.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>

#include "platform/keyboard_locks.h"

class StatusBar::MessagePane : public QWidget {
public:
    explicit MessagePane(const StatusBar& bar) : bar_(bar) {}

private:
    void paintEvent(QPaintEvent*) override {
        const QFontMetrics metrics = fontMetrics();
        const QString message = bar_.ShownText().section(u'\t', 0, 0);
        const QString hint = bar_.ShownText().section(u'\t', 1);
        const int gap = metrics.height();
        const int hintWidth = metrics.horizontalAdvance(hint);
        // Centred, unless the message needs the room. In a pane 400 wide with a gap of 15, a hint
        // of 100 starts at 150. A message of 200 pushes it to 230, and one of 280 to 310, where it
        // no longer fits and is left out.
        const int hintLeft = std::max((width() - hintWidth) / 2, metrics.horizontalAdvance(message) + 2 * gap);

        QPainter painter(this);
        const QRect room = rect().adjusted(gap / 4, 0, 0, 0);
        painter.drawText(room, Qt::AlignVCenter, metrics.elidedText(message, Qt::ElideMiddle, room.width()));
        if (hintLeft + hintWidth <= width())
            painter.drawText(rect().adjusted(hintLeft, 0, 0, 0), Qt::AlignVCenter, hint);
    }

    const StatusBar& bar_;
};

StatusBar::StatusBar(QMainWindow& frame)
    : messagePane_(new MessagePane(*this)), lockPanes_{new QLabel("CAP"), new QLabel("NUM"), new QLabel("SCRL")} {
    addWidget(messagePane_, 1);
    for (QLabel* pane : lockPanes_) addPermanentWidget(pane);
    ShowLocks();
    frame.setStatusBar(this);
    qApp->installEventFilter(this);
}

void StatusBar::SetText(const QString& text) {
    text_ = text;
    prompt_.clear();
    // Unlike update(), this paints before returning, so the text shows even while the program is
    // busy.
    messagePane_->repaint();
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::StatusTip:
        if (watched != parent()) break;
        prompt_ = static_cast<QStatusTipEvent*>(event)->tip();
        messagePane_->update();
        // The frame itself would answer with showMessage, which hides the message pane. An empty
        // tip uncovers text_ again.
        return true;
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) ShowLocks();
        break;
    }
    // The locks may have been switched while another program had the keyboard.
    case QEvent::ApplicationStateChange: ShowLocks(); break;
    default: break;
    }
    return false;
}

void StatusBar::ShowLocks() {
    int lock = 0;
    for (QLabel* pane : lockPanes_) pane->setEnabled(IsLockOn(static_cast<KeyboardLock>(lock++)));
}
