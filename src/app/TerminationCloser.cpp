#include "app/TerminationCloser.h"

#include "widgets/MessageBoxes.h"

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler may only write to a descriptor: the event loop reads it.
int signalPipe[2] = {-1, -1};

extern "C" void noteTermination(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationCloser::TerminationCloser(QWidget *window)
    : window(window)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        signalPipe[0] = signalPipe[1] = -1;
        return;
    }
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationCloser::received);

    struct sigaction action = {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    // Once: a second SIGTERM is not asked to wait for anything.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGTERM, &action, nullptr);
}

TerminationCloser::~TerminationCloser()
{
    std::signal(SIGTERM, SIG_DFL);
    delete notifier;
    for (int &end : signalPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void TerminationCloser::received()
{
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {}
    // Nobody is left to read a box, and one would hold the process: what
    // is told after this is not shown. A box or a dialog open over the
    // window goes with the event loop, which the close ends.
    MessageBoxes::refuseFromNowOn();
    if (window)
        window->close();
}
