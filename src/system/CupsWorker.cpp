/*
 * Runs requests one at a time on a private thread, against a connection owned by a helper object
 * that lives on that thread. post queues a job to the helper; the job returns a delivery closure,
 * which is queued back to this object's thread, where it calls the answer, lowers the pending
 * count and emits answered. ask turns a result-returning function and an answer callback into such
 * a job. stop sets flags that both threads check, and the destructor stops the thread, then waits
 * for it before deleting the helper.
 */
#include "system/CupsWorker.h"

#include "model/tOptionModel.h"
#include "system/CommandRunner.h"
#include "system/CupsConnection.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

// Lives on the worker thread; owns the connection that the requests share.
class CupsWorker::Side : public QObject
{
public:
    // The connection gets the stop flag, so its waits end once stop sets it.
    explicit Side(const std::atomic<bool> *stop)
        : connection(stop)
    {}
    CupsConnection connection;
};

CupsWorker::CupsWorker(QObject *parent)
    : QObject(parent)
    , thread(new QThread)
    , side(new Side(&stopRequested))
{
    // Moved before the thread starts, so every lambda queued to side runs on the worker thread.
    side->moveToThread(thread);
    thread->start();
}

CupsWorker::~CupsWorker()
{
    // Stopping first keeps the wait short; side is deleted only once its thread has finished.
    stop();
    thread->quit();
    thread->wait();
    delete side;
    delete thread;
}

void CupsWorker::stop()
{
    stopped = true;
    // Deliveries already queued return on stopped without decrementing, so the count is zeroed
    // here.
    pending = 0;
    stopRequested = true;
    thread->requestInterruption();
}

void CupsWorker::post(Job job, Ticket ticket)
{
    if (stopped)
        return;
    Side *target = side;
    QThread *worker = thread;
    // An empty ticket is no ticket: only one that was held can expire.
    const bool ticketed = ticket.owner_before(Ticket()) || Ticket().owner_before(ticket);
    ++pending;
    QMetaObject::invokeMethod(
        side,
        [this, target, worker, job, ticket, ticketed] {
            // Going away: what is still queued goes unasked.
            if (worker->isInterruptionRequested())
                return;
            std::function<void()> deliver;
            // An expired ticket still queues an empty delivery, so pending drops and answered is
            // emitted.
            if (ticketed && ticket.expired())
                deliver = [] {};
            else
                deliver = job(target->connection);
            if (worker->isInterruptionRequested())
                return;
            QMetaObject::invokeMethod(
                this,
                [this, deliver] {
                    if (stopped)
                        return;
                    deliver();
                    // Lowered after deliver, so an answer that posts again raises the count first
                    // and it never passes through 0.
                    --pending;
                    emit answered();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

template<typename Result>
void CupsWorker::ask(std::function<Result(CupsConnection &)> work,
                     std::function<void(const Result &)> answer, Ticket ticket)
{
    post(
        [work, answer](CupsConnection &connection) {
            const Result result = work(connection);
            // std::function needs a copyable closure, so the result is copied into it; the model
            // answer holds a shared_ptr for that reason.
            return std::function<void()>([answer, result] { answer(result); });
        },
        ticket);
}

void CupsWorker::readDestinationNames(std::function<void(const CupsNamesAnswer &)> answer,
                                      Ticket ticket)
{
    ask<CupsNamesAnswer>(
        [](CupsConnection &connection) {
            CupsNamesAnswer result;
            result.names = cupsPrinterSet(connection, &result.answered);
            return result;
        },
        answer, ticket);
}

void CupsWorker::listPrinters(std::function<void(const PrinterListAnswer &)> answer, Ticket ticket)
{
    ask<PrinterListAnswer>(
        [](CupsConnection &connection) {
            return PrinterListAnswer {listMakerPrinters(connection)};
        },
        answer, ticket);
}

void CupsWorker::readStatuses(const QStringList &names,
                              std::function<void(const PrinterStatusesAnswer &)> answer,
                              Ticket ticket)
{
    ask<PrinterStatusesAnswer>(
        [names](CupsConnection &connection) {
            PrinterStatusesAnswer result;
            // Starts true, so an empty name list counts as answered without running lpstat.
            result.answered = true;
            if (!names.isEmpty())
                result.words =
                    PrinterStatusRun(connection.stopFlag())
                        .statuses(names, CupsConnection::answerLimitMs(), &result.answered);
            return result;
        },
        answer, ticket);
}

void CupsWorker::buildModel(const QString &queueName,
                            std::function<void(const PrinterModelAnswer &)> answer, Ticket ticket)
{
    ask<PrinterModelAnswer>(
        [queueName](CupsConnection &connection) {
            PrinterModelAnswer result;
            // A queue CUPS no longer lists gives a null model with answered true.
            if (cupsQueueExists(queueName, &result.answered, connection)) {
                std::unique_ptr<tOptionModel> model = buildPrinterModel(
                    queueName, connection, &result.lpoptionsKeywords, MakerQueuesOnly::Yes);
                if (model)
                    result.model.reset(model.release());
                else // an unreadable PPD, or a CUPS fallen silent since: the names tell
                    cupsPrinterSet(connection, &result.answered);
            }
            return result;
        },
        answer, ticket);
}

void CupsWorker::readLpoptionsKeywords(const QString &queueName,
                                       std::function<void(const PpdKeywordsAnswer &)> answer)
{
    ask<PpdKeywordsAnswer>(
        [queueName](CupsConnection &connection) {
            PpdKeywordsAnswer result;
            result.keywords = topLevelOptionKeywords(queueName, connection, &result.read);
            // When the PPD read fails, the names question below decides whether CUPS was silent or
            // answered.
            result.answered = result.read;
            if (!result.read)
                cupsPrinterSet(connection, &result.answered);
            return result;
        },
        answer, {});
}

void CupsWorker::writeLpoptions(const QString &printerName,
                                const QList<QPair<QString, QString>> &options,
                                std::function<void(bool written)> answer)
{
    ask<bool>(
        [printerName, options](CupsConnection &connection) {
            // The stop flag lets stop end lpoptions while it runs.
            return runLpoptions(printerName, options, connection.stopFlag()).succeeded();
        },
        answer, {});
}
