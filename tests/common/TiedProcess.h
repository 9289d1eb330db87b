// A child process that cannot outlive the test that started it: a test that
// crashes, or that ctest kills at its limit, runs no destructor.
#pragma once

#include <QProcess>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

class TiedProcess : public QProcess
{
public:
    // The child gets `deathSignal` when this process ends, however it ends.
    // With `ownGroup`, it runs in a process group of its own, so that what
    // it started and left running (also once re-parented) is killed with
    // this object, whatever ended the child itself.
    explicit TiedProcess(int deathSignal = SIGKILL, bool ownGroup = true)
        : deathSignal(deathSignal)
        , ownGroup(ownGroup)
    {
        connect(this, &QProcess::started, this, [this] { group = processId(); });
    }

    ~TiedProcess() override
    {
        if (ownGroup && group > 0)
            ::kill(-pid_t(group), SIGKILL);
    }

protected:
    // In the child, before the program runs.
    void setupChildProcess() override
    {
        if (ownGroup)
            ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, deathSignal);
        // This process may have ended before the tie was made.
        if (::getppid() != parent)
            ::_exit(127);
    }

private:
    const int deathSignal;
    const bool ownGroup;
    const pid_t parent = ::getpid();
    qint64 group = 0;
};
