/*
 * Drives a private CUPS daemon for tests through a bash script's start, stop, halt and resume
 * commands, keeping its state in a folder under a temporary directory. After start, even a failed
 * one, the running flag is set; stop, halt, freeze, thaw and startRelay do nothing until then.
 * Freezing and thawing signal the pid in the daemon's pid file, and a python relay can be started
 * in front of the daemon with optional queue and gate arguments. ppdFetches reads the daemon's
 * access log for the queues whose PPDs were downloaded.
 */
#include "SandboxCups.h"

#include "TestLimits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>

#include <signal.h>

namespace {

QString script()
{
    return QStringLiteral(VM_TEST_SCRIPTS "/sandbox-cups.sh");
}

} // namespace

SandboxCups::SandboxCups()
    : stateDir(baseDir.path() + QStringLiteral("/cups"))
{}

// Deleting the relay's QProcess kills it before the daemon is stopped.
SandboxCups::~SandboxCups()
{
    relay.reset();
    stop();
}

QString SandboxCups::dataFile(const QString &name)
{
    return QStringLiteral(VM_TEST_DATA "/") + name;
}

bool SandboxCups::start(const QList<QPair<QString, QString>> &queues)
{
    // The script gets this process's id after --owner. Each queue adds two arguments, its
    // fixture's path in the data folder and its name.
    QStringList arguments {script(), QStringLiteral("start"), stateDir, QStringLiteral("--owner"),
                           QString::number(QCoreApplication::applicationPid())};
    for (const auto &queue : queues)
        arguments << dataFile(queue.first) << queue.second;
    QProcess process;
    process.start(QStringLiteral("bash"), arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        lastError = QString::fromLocal8Bit(process.readAllStandardError());
        running = true; // a half-started daemon still needs stopping
        return false;
    }
    running = true;
    const QStringList lines =
        QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The address is the last non-empty output line, taken as host:port, which startRelay splits.
    serverAddress = lines.isEmpty() ? QString() : lines.last().trimmed();
    // Set for this whole process, so later CUPS clients, including the lpadmin children of
    // addQueue, reach this daemon.
    qputenv("CUPS_SERVER", serverAddress.toLocal8Bit());
    return !serverAddress.isEmpty();
}

void SandboxCups::stop()
{
    if (!running)
        return;
    // Cleared first, so a second stop or the destructor does not run the script again.
    running = false;
    QProcess::execute(QStringLiteral("bash"), {script(), QStringLiteral("stop"), stateDir});
}

bool SandboxCups::halt()
{
    // Unlike stop, this leaves running set; true only when the script's halt exits with 0.
    return running
           && QProcess::execute(QStringLiteral("bash"),
                                {script(), QStringLiteral("halt"), stateDir})
                  == 0;
}

namespace {

bool signalDaemon(const QString &stateDir, int signal)
{
    QFile pidFile(stateDir + QStringLiteral("/cupsd.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const int pid = pidFile.readAll().trimmed().toInt();
    // A pid of zero or below is refused, since kill would then address process groups.
    return pid > 0 && ::kill(pid, signal) == 0;
}

} // namespace

bool SandboxCups::freeze()
{
    return running && signalDaemon(stateDir, SIGSTOP);
}

bool SandboxCups::thaw()
{
    return running && signalDaemon(stateDir, SIGCONT);
}

QString SandboxCups::relayFreezingAtFirstPpd()
{
    return startRelay({});
}

QString SandboxCups::relayFreezingAtPpdOf(const QString &queue)
{
    return startRelay({queue});
}

bool SandboxCups::isFrozen() const
{
    QFile pid(pidFile());
    if (!pid.open(QIODevice::ReadOnly))
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid.readAll().trimmed().toInt()));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "PID (COMMAND) STATE ...": the state follows the command's last ")".
    const QByteArray fields = stat.readAll();
    // Example: "123 (cupsd) T 1 ..." has its last ')' at 10, so mid(12, 1) is "T", the stopped
    // state SIGSTOP leaves. The last ')' is used because the command may contain one.
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "T";
}

QString SandboxCups::relayHoldingPpd(const QString &queue, const QString &gate)
{
    return startRelay({queue, gate});
}

QString SandboxCups::startRelay(const QStringList &holding)
{
    // The last colon, so the host part may hold colons of its own.
    const int colon = serverAddress.lastIndexOf(QLatin1Char(':'));
    if (!running || colon < 0)
        return QString();
    // Replacing the pointer kills any earlier relay.
    relay.reset(new QProcess);
    relay->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    relay->start(
        QStringLiteral("python3"),
        QStringList({QStringLiteral(VM_TEST_SCRIPTS "/cups-relay.py"), serverAddress.left(colon),
                     serverAddress.mid(colon + 1), stateDir + QStringLiteral("/cupsd.pid")})
            + holding);
    // The relay's first output line is its port; each wait for more output allows two minutes.
    while (!relay->canReadLine()) {
        if (!relay->waitForReadyRead(120000))
            return QString();
    }
    const int port = relay->readLine().trimmed().toInt();
    return port > 0 ? QStringLiteral("127.0.0.1:%1").arg(port) : QString();
}

bool SandboxCups::resume()
{
    // The daemon is continued before the script resumes it; thaw's result is not checked.
    thaw();
    QProcess process;
    process.start(QStringLiteral("bash"), {script(), QStringLiteral("resume"), stateDir});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        lastError = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

bool SandboxCups::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return false;
    // Set from standard error even on success; on a timeout the earlier text stays.
    lastError = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool SandboxCups::addQueue(const QString &fixture, const QString &name)
{
    // The queue is enabled, prints to /dev/null and uses the fixture's PPD.
    return run(QStringLiteral("lpadmin"),
               {"-p", name, "-E", "-v", "file:///dev/null", "-P", dataFile(fixture)});
}

QStringList SandboxCups::ppdFetches() const
{
    // The daemon logs a request once it has answered it, so a line can trail
    // the answer; a question of our own, once logged, tells that every
    // request answered before it is.
    const QString log = stateDir + QStringLiteral("/log/access_log");
    const auto lines = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    };
    const auto asked = [](const QList<QByteArray> &all) {
        return std::count_if(all.cbegin(), all.cend(), [](const QByteArray &line) {
            return line.contains(" CUPS-Get-Default");
        });
    };
    const auto before = asked(lines());
    QProcess question;
    // lpstat is looked up only in /usr/bin and /bin, not on PATH.
    question.start(
        QStandardPaths::findExecutable(QStringLiteral("lpstat"),
                                       {QStringLiteral("/usr/bin"), QStringLiteral("/bin")}),
        {QStringLiteral("-d")});
    question.waitForFinished(TestLimits::waitMs);
    QDeadlineTimer bound(TestLimits::waitMs);
    QList<QByteArray> all = lines();
    // Waits until the count of CUPS-Get-Default lines exceeds the earlier count, or waitMs passes.
    while (asked(all) <= before && !bound.hasExpired()) {
        QThread::msleep(20);
        all = lines();
    }
    static const QByteArray get = "\"GET /printers/";
    static const QByteArray end = ".ppd HTTP/";
    QStringList queues;
    // Example: "GET /printers/My%20Queue.ppd HTTP/1.1" yields "My Queue"; a queue fetched twice is
    // listed twice.
    for (const QByteArray &line : qAsConst(all)) {
        const int from = line.indexOf(get);
        const int to = line.indexOf(end, from);
        if (from >= 0 && to > from)
            queues << QUrl::fromPercentEncoding(
                line.mid(from + get.size(), to - from - get.size()));
    }
    return queues;
}
