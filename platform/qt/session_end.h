#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Ends the program as the close box does when the desktop session ends without
// it, so the window's position is stored all the same: at SIGTERM (what a
// service manager sends at log-out) and at the session manager's request to
// save. The signal handler only writes a byte to a pipe; the end itself runs
// in the event loop. One at a time: the handler and its pipe are the process's.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(std::function<void()> end, QObject* parent = nullptr);
    ~SessionEnd() override;

private:
    std::function<void()> m_end;
    QSocketNotifier* m_notifier = nullptr;
};
