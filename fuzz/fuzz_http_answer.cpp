// The login's HTTP answer reader: any bytes, fed whole and in pieces whose
// sizes the input picks, under caps the input picks too. Checked as it runs:
// a final state never changes, finish() never leaves it reading, nothing is
// kept past a cap, an answer is final and within its cap, and whole or in
// pieces the outcome is the same.
//
// Input: one byte for the caps, one byte for the count of piece sizes (low
// three bits; none: one byte at a time), the piece sizes (a byte each, 255
// for a 64 KiB piece as the login reads), then the stream.

#include "FuzzSupport.h"

#include "net/HttpAnswerReader.h"

#include <QVector>

namespace {

using State = HttpAnswerReader::State;

// What decoding may keep past the body's cap: one piece of its output.
const qint64 decodePiece = 16384;

struct Outcome
{
    State state;
    int status;
    QByteArray reason;
    QByteArray body;
};

Outcome outcomeOf(const HttpAnswerReader &reader)
{
    return {reader.state(), reader.status(), reader.reason(), reader.body()};
}

bool operator==(const Outcome &a, const Outcome &b)
{
    return a.state == b.state && a.status == b.status && a.reason == b.reason && a.body == b.body;
}

void checkCaps(const HttpAnswerReader &reader, qint64 maxBody)
{
    if (reader.body().size() > maxBody + decodePiece)
        fuzz::fail("body kept past its cap and one piece");
    if (reader.state() != State::Done)
        return;
    if (reader.body().size() > maxBody)
        fuzz::fail("an answer past its cap is done");
    if (reader.status() < 200 || reader.status() > 599)
        fuzz::fail("an interim or invalid status ended the answer");
}

// Feeds the pieces, checking each step; returns the outcome after finish().
Outcome readInPieces(const QByteArray &stream, const QVector<int> &sizes, qint64 maxHeader,
                     qint64 maxBody)
{
    HttpAnswerReader reader(maxHeader, maxBody);
    int at = 0;
    for (int i = 0; at < stream.size(); ++i) {
        const int size = sizes.isEmpty() ? 1 : sizes.at(i % sizes.size());
        const Outcome before = outcomeOf(reader);
        const State state = reader.feed(stream.mid(at, size));
        at += size;
        if (state != reader.state())
            fuzz::fail("feed() returned another state than state()");
        if (before.state != State::Reading && !(outcomeOf(reader) == before))
            fuzz::fail("a final state changed");
        checkCaps(reader, maxBody);
    }
    const Outcome fed = outcomeOf(reader);
    if (reader.feed(QByteArray()) != fed.state || !(outcomeOf(reader) == fed))
        fuzz::fail("nothing fed changed the reader");
    const State ended = reader.finish();
    if (ended == State::Reading)
        fuzz::fail("finish() left the reader reading");
    if (fed.state != State::Reading && !(outcomeOf(reader) == fed))
        fuzz::fail("finish() changed a final state");
    const Outcome final = outcomeOf(reader);
    if (reader.finish() != ended || reader.feed("HTTP/1.1 200 OK\r\n\r\n") != ended
        || !(outcomeOf(reader) == final))
        fuzz::fail("a finished reader changed");
    checkCaps(reader, maxBody);
    return final;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const qint64 maxHeader = qint64(32) << (data[0] & 7);
    const qint64 maxBody = qint64(64) << ((data[0] >> 3) & 15);
    const size_t count = data[1] & 7;
    if (size < 2 + count)
        return 0;
    QVector<int> sizes;
    for (size_t i = 0; i < count; ++i)
        sizes << (data[2 + i] == 255 ? 64 * 1024 : data[2 + i] + 1);
    const QByteArray stream(reinterpret_cast<const char *>(data + 2 + count),
                            int(size - 2 - count));

    HttpAnswerReader whole(maxHeader, maxBody);
    whole.feed(stream);
    whole.finish();
    checkCaps(whole, maxBody);
    const Outcome inPieces = readInPieces(stream, sizes, maxHeader, maxBody);
    // What a reader kept before it gave up may differ with the pieces; how
    // it ended may not, nor a whole answer.
    if (whole.state() != inPieces.state
        || (inPieces.state == State::Done && !(outcomeOf(whole) == inPieces)))
        fuzz::fail("whole and in pieces the outcome differs");
    return 0;
}
