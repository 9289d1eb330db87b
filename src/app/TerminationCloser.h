#pragma once

#include <QObject>
#include <QPointer>

class QSocketNotifier;
class QWidget;

// A session that ends asks the program to end with SIGTERM. The window is
// then closed as the user would close it, so that what it has under way (a
// write, other applications' settings) ends within its own bounds before the
// process does; no box shows after the signal. A second SIGTERM ends the
// process at once. One per process, made once the window exists.
class TerminationCloser : public QObject
{
    Q_OBJECT

public:
    explicit TerminationCloser(QWidget *window);
    // SIGTERM ends the process at once again.
    ~TerminationCloser() override;

private:
    void received();

    QPointer<QWidget> window;
    QSocketNotifier *notifier = nullptr;
};
