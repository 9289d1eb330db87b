#pragma once

#include <QDir>
#include <QFile>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

// A private cupsd on a loopback port with queues made from our fixture PPDs.
// Starting it points this process (libcups, lpstat, lpoptions) at it through
// CUPS_SERVER; stopping it ends the daemon.
class SandboxCups
{
public:
    SandboxCups();
    ~SandboxCups();

    // Queues as (fixture file name under tests/data, queue name), in order.
    bool start(const QList<QPair<QString, QString>> &queues);
    void stop();
    // Stops the daemon and starts it again on the same address, with the
    // same queues: CUPS going away and coming back under a running program.
    bool halt();
    bool resume();
    // Stops the daemon where it stands (SIGSTOP) and lets it go on (SIGCONT):
    // a CUPS that accepts connections and never answers. resume() thaws.
    bool freeze();
    bool thaw();
    // A relay to the daemon that freezes it just before the first request
    // for a queue's PPD reaches it: CUPS falling silent at a known point of
    // a listing, however fast the machine. Its address, for CUPS_SERVER;
    // empty when it did not come up. It lives as long as this object.
    QString relayFreezingAtFirstPpd();
    // The same, freezing it at the first request for `queue`'s PPD.
    QString relayFreezingAtPpdOf(const QString &queue);
    // Whether the daemon is stopped where it stands (by freeze() or a relay).
    bool isFrozen() const;
    // The daemon's process id file, for a stand-in that freezes it itself.
    QString pidFile() const { return stateDir + QStringLiteral("/cupsd.pid"); }
    // A relay that holds every request for `queue`'s PPD, and makes
    // `gate`/held, until `gate`/go exists; the daemon goes on meanwhile.
    QString relayHoldingPpd(const QString &queue, const QString &gate);

    QString server() const { return serverAddress; }
    QString errorText() const { return lastError; }

    // Runs a CUPS administration command against the sandbox.
    bool run(const QString &program, const QStringList &arguments);
    // Adds an enabled queue made from a fixture PPD, as start() makes them.
    bool addQueue(const QString &fixture, const QString &name);

    // The PPD fetches the daemon answered so far (its access log, read once
    // it has logged all it answered), as a count of what a program asked for.
    int ppdRequests() const { return ppdFetches().size(); }
    // The same, as the queue of each fetch, in the daemon's order.
    QStringList ppdFetches() const;

    static QString dataFile(const QString &name);

private:
    QTemporaryDir baseDir;
    QString stateDir;
    QString serverAddress;
    QString lastError;
    bool running = false;
    QString startRelay(const QStringList &holding);
    std::unique_ptr<QProcess> relay;
};

// For a test that needs a refill held: every request for the PPD of the
// queue "Added" waits at a relay until let go, while the daemon goes on.
// When it goes, also after a failed check, CUPS is as it was: the relay let
// go, CUPS_SERVER the daemon's again and "Added" removed.
class HeldAddedQueue
{
public:
    HeldAddedQueue(SandboxCups &cups, const QString &gate)
        : cups(cups)
        , gate(gate)
    {}
    ~HeldAddedQueue()
    {
        if (!started)
            return;
        letGo();
        qputenv("CUPS_SERVER", server);
        cups.run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("Added")});
    }

    // Points this process at the relay; false when it did not come up.
    bool start()
    {
        server = qgetenv("CUPS_SERVER");
        if (!QDir().mkpath(gate))
            return false;
        const QString relay = cups.relayHoldingPpd(QStringLiteral("Added"), gate);
        started = !relay.isEmpty();
        if (started)
            qputenv("CUPS_SERVER", relay.toLocal8Bit());
        return started;
    }
    bool holds() const { return QFile::exists(gate + QStringLiteral("/held")); }
    bool letGo() { return QFile(gate + QStringLiteral("/go")).open(QIODevice::WriteOnly); }

private:
    SandboxCups &cups;
    const QString gate;
    QByteArray server;
    bool started = false;
};
