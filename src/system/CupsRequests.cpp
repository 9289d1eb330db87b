/*
 * Keeps one handle per request kind and wraps each answer so that it is dropped once that handle
 * has been replaced or reset. A request method opens a handle, then hands the wrapped answer and
 * the handle, as its ticket, to one of three worker lanes. When a lane answers, the constructor's
 * slot starts a held status read and emits idle, but only if nothing besides status words is still
 * awaited. A write keeps its handle from beginWrite to endWrite, over several steps. close drops
 * every kind but the write; stop also drops the write and stops the lanes.
 */
#include "system/CupsRequests.h"

#include "system/CommandRunner.h"
#include "system/CupsConnection.h"

#include <QTimer>

namespace {

// A silent CUPS is asked again this often while the list or its status words
// wait for it.
const int retryMs = 3000;

} // namespace

CupsRequests::CupsRequests(QObject *parent)
    : QObject(parent)
    , cups(new CupsWorker(this))
    , listingLane(new CupsWorker(this))
    , statusLane(new CupsWorker(this))
    , retryTimer(new QTimer(this))
{
    // The timer repeats at this interval until cancelRetry or close stops it; only scheduleRetry
    // starts it.
    retryTimer->setInterval(retryMs);
    connect(retryTimer, &QTimer::timeout, this, &CupsRequests::retryDue);
    for (CupsWorker *lane : {cups, listingLane, statusLane}) {
        // Runs after every answer from any lane, the status lane included; idle is emitted only
        // once no other lane has requests in flight and no handle other than Statuses is held.
        connect(lane, &CupsWorker::answered, this, [this] {
            emit answerHandedOver();
            if (awaitsAnswer())
                return;
            readHeldStatuses();
            emit idle();
        });
    }
}

CupsRequests::~CupsRequests()
{
    // The window that listens is going too.
    blockSignals(true);
    stop();
}

bool CupsRequests::awaitsAnswer() const
{
    // pendingRequests still counts a dropped request whose answer has not come back, so a voided
    // answer keeps this true until it arrives; the status lane is left out.
    if (cups->pendingRequests() > 0 || listingLane->pendingRequests() > 0)
        return true;
    for (int kind = 0; kind < KindCount; ++kind) {
        if (kind != Statuses && handles[kind])
            return true;
    }
    return false;
}

bool CupsRequests::holdsOptions() const
{
    return isPending(Selection) || isPending(Write);
}

template<typename... Answer>
std::function<void(Answer...)> CupsRequests::open(Kind kind, std::function<void(Answer...)> answer)
{
    // Replacing the shared_ptr expires every weak_ptr to the old one, so the earlier request is
    // skipped by its worker or its answer is ignored; the int itself is never read.
    handles[kind] = std::make_shared<int>(0);
    const std::weak_ptr<int> handle = handles[kind];
    emit pendingChanged();
    // The handle is reset and pendingChanged emitted before the answer runs, so the answer sees
    // the kind as no longer pending and may ask again.
    return [this, kind, handle, answer](Answer... result) {
        if (handle.expired())
            return;
        handles[kind].reset();
        emit pendingChanged();
        answer(result...);
    };
}

template<typename... Answer>
std::function<void(Answer...)> CupsRequests::writeStep(std::function<void(Answer...)> answer)
{
    // Unlike open, a step leaves the handle alone. Before beginWrite the handle is empty, counts
    // as expired, and so the step's answer is never called.
    const std::weak_ptr<int> handle = handles[Write];
    return [handle, answer](Answer... result) {
        if (!handle.expired())
            answer(result...);
    };
}

void CupsRequests::listPrinters(std::function<void(const PrinterListAnswer &)> answer)
{
    if (closed)
        return;
    const auto listed = listingAfterWrite(answer);
    listingLane->listPrinters(listed, handles[Listing]);
}

std::function<void(const PrinterListAnswer &)>
CupsRequests::listingAfterWrite(std::function<void(const PrinterListAnswer &)> answer)
{
    // writeLpoptions tests the returned function, so an empty one after close means no listing
    // follows the write.
    if (closed)
        return {};
    return open(Listing, answer);
}

void CupsRequests::selectPrinter(const QString &queue,
                                 std::function<void(const PrinterModelAnswer &)> answer)
{
    if (closed)
        return;
    const auto selected = open(Selection, answer);
    cups->buildModel(queue, selected, handles[Selection]);
}

void CupsRequests::readStatuses(const QStringList &names,
                                std::function<void(const PrinterStatusesAnswer &)> answer)
{
    if (closed)
        return;
    const auto read = open(Statuses, answer);
    const CupsWorker::Ticket ticket = handles[Statuses];
    // Held, not posted: a later readStatuses replaces both this closure and the handle, so only
    // the latest read reaches lpstat.
    heldStatusRead = [this, names, read, ticket] { statusLane->readStatuses(names, read, ticket); };
    readHeldStatuses();
}

void CupsRequests::readHeldStatuses()
{
    // lpstat starts once what the user waits for has been answered: forking
    // it meanwhile would slow that down.
    if (!heldStatusRead || awaitsAnswer())
        return;
    // Cleared before the call, since a moved-from std::function is not reliably empty;
    // readsStatuses then goes by the lane's own count.
    const std::function<void()> read = std::move(heldStatusRead);
    heldStatusRead = nullptr;
    read();
}

void CupsRequests::checkForChangedQueues(std::function<bool(const CupsNamesAnswer &)> handle,
                                         std::function<void(bool)> then)
{
    if (closed)
        return;
    // Queued even while a check is pending: that check's single question answers this caller too.
    namesWaiters.push_back(then);
    if (isPending(QueuesChangedCheck))
        return;
    const std::function<void(const CupsNamesAnswer &)> answer =
        [this, handle](const CupsNamesAnswer &names) {
            // Taken out before the callbacks run, so a check asked from a then() waits for a new
            // question instead of this one.
            const std::vector<std::function<void(bool)>> waiting = std::move(namesWaiters);
            namesWaiters.clear();
            const bool changed = handle(names);
            for (const auto &then : waiting) {
                if (then)
                    then(changed);
            }
        };
    // No ticket is given, so the question runs even after a drop; only its answer is voided.
    cups->readDestinationNames(open(QueuesChangedCheck, answer));
}

void CupsRequests::askNamesForIdleRefill(std::function<void(const CupsNamesAnswer &)> answer)
{
    if (closed)
        return;
    const auto asked = open(IdleRefillNames, answer);
    cups->readDestinationNames(asked, handles[IdleRefillNames]);
}

void CupsRequests::beginWrite(bool replaceable)
{
    writeReplaceable = replaceable;
    // Any earlier write's steps are voided along with its old handle.
    handles[Write] = std::make_shared<int>(0);
    emit pendingChanged();
}

void CupsRequests::askNamesForWrite(std::function<void(const CupsNamesAnswer &)> answer)
{
    cups->readDestinationNames(writeStep(answer));
}

void CupsRequests::writeKeywords(const QString &queue,
                                 std::function<void(const PpdKeywordsAnswer &)> answer)
{
    cups->readLpoptionsKeywords(queue, writeStep(answer));
}

void CupsRequests::writeLpoptions(const QString &queue,
                                  const QList<QPair<QString, QString>> &options,
                                  std::function<void(bool written)> answer,
                                  std::function<void(const PrinterListAnswer &)> listed)
{
    const std::function<void(bool)> step = writeStep(answer);
    // The Listing handle is taken when the write is asked; if a newer listing replaces it before
    // lpoptions ends, the worker skips this listing.
    const CupsWorker::Ticket listing = handles[Listing];
    cups->writeLpoptions(queue, options, [this, step, listed, listing](bool written) {
        // The listing reads the destination list that lpoptions rewrote; on
        // a lane of its own, so that a selection asked meanwhile need not
        // wait for it.
        if (listed)
            listingLane->listPrinters(listed, listing);
        // The listing is posted before the write's answer runs, so it is already queued behind
        // lpoptions.
        step(written);
    });
}

int CupsRequests::writeLimitMs()
{
    // The names, the keywords, lpoptions, and the names once more to tell
    // why lpoptions failed.
    return 3 * CupsConnection::answerLimitMs() + CommandRunner::timeoutMs();
}

void CupsRequests::endWrite()
{
    if (!handles[Write])
        return;
    handles[Write].reset();
    emit pendingChanged();
}

void CupsRequests::drop(Kind kind)
{
    // The waiters and the held read are cleared even when the handle is already gone, so no old
    // callback outlives a drop.
    if (kind == QueuesChangedCheck)
        namesWaiters.clear();
    if (kind == Statuses)
        heldStatusRead = nullptr;
    if (!handles[kind])
        return;
    handles[kind].reset();
    emit pendingChanged();
}

void CupsRequests::close()
{
    closed = true;
    retryTimer->stop();
    for (int kind = 0; kind < KindCount; ++kind) {
        if (kind != Write)
            drop(Kind(kind));
    }
}

void CupsRequests::stop()
{
    close();
    drop(Write);
    // The lanes are stopped after the handles are dropped, so nothing already queued is delivered.
    cups->stop();
    listingLane->stop();
    statusLane->stop();
}

void CupsRequests::setRetryInterval(int ms)
{
    retryTimer->setInterval(ms);
}

void CupsRequests::scheduleRetry()
{
    // An active timer is not restarted, so repeated calls do not keep pushing the retry back.
    if (!closed && !retryTimer->isActive())
        retryTimer->start();
}

void CupsRequests::cancelRetry()
{
    retryTimer->stop();
}
