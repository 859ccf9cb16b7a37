// All that a window can be told to do. Each command is described once, and its menu items, toolbar buttons,
// control-panel button and keys are made from that description.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

struct Command {
    int id = 0;
    QString text;      // of its menu item; what follows a tab stands in the key column
    QStringList keys;  // such as "Ctrl+Z"
    QString prompt;    // "status text\ntool tip"
    QString icon;
    std::function<void()> handler;
    std::function<bool()> enabled;  // none: always
    std::function<bool()> checked;  // none: it has no mark
    bool radioMark = false;         // instead of a check mark
};

// A place in a menu or toolbar. A context menu may show a command under another text.
struct CommandItem {
    CommandItem(int id, const char* text = nullptr) : id(id), text(text) {}

    int id;
    const char* text;
};
using CommandItems = std::vector<CommandItem>;
inline constexpr int kSeparator = 0;

class CommandTable : public QObject {
public:
    // The keys work while `window` is the active window.
    explicit CommandTable(QWidget& window);

    // Stops the program when an id is taken already.
    void Add(std::initializer_list<Command> commands);

    QAction* Action(int id) const;
    // Appends the items to a menu or a toolbar.
    void Fill(QWidget& menuOrToolBar, const CommandItems& items) const;
    // Shows the items as a context menu at a point of the screen.
    void PopUp(const CommandItems& items, QPoint position, QWidget& parent) const;

    // Runs the command now, if it is enabled.
    void Send(int id);
    // Runs it once the present event has been dealt with.
    void Post(int id);

    // Brings enabling and marks up to date. Happens by itself whenever the program is about to wait for input.
    void UpdateStates();

private:
    struct Entry {
        Command command;
        QAction* action;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    QAction* CreateAction(const Command& command);

    QWidget& window_;
    std::map<int, Entry> entries_;
};
