#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <memory>
#include <vector>

struct z_stream_s;

// Reads one HTTP/1.1 answer from the bytes as they arrive, as strictly as
// the message syntax allows: interim (1xx) answers are passed over, then the
// final answer's status line, header block and body, framed by
// Content-Length, in chunks or up to the end of the stream, coded with any
// list of gzip and deflate or not at all. Every part is counted against its
// cap as it comes, so nothing past a cap is ever kept: every status line and
// header block (interim answers and trailers included) together, the body
// after decoding, and what each coding between hands to the next. An answer
// is Done only when its body is whole: its framing has ended and, for a
// coded body, each decoder has reached the end of its stream and checked it.
class HttpAnswerReader
{
public:
    enum class State {
        Reading,
        Done,     // status(), reason() and body() hold the final answer
        Broken,   // malformed, or its end open to interpretation
        TooLarge, // a part passed its cap
        Cut,      // the stream ended before the answer did
    };

    HttpAnswerReader(qint64 maxHeaderSize, qint64 maxBodySize);
    ~HttpAnswerReader();

    // Takes the next bytes of the stream. Once the state is no longer
    // Reading it stays as it is, whatever follows.
    State feed(const QByteArray &bytes);
    // The stream has ended; never leaves the state Reading.
    State finish();

    State state() const { return current; }
    int status() const { return statusCode; }
    QByteArray reason() const { return reasonPhrase; }
    QByteArray body() const { return content; }

private:
    enum class Part { StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers };
    enum class Framing { Length, Chunked, UntilClose };
    enum class Coding { Gzip, Deflate };

    // One coding to undo. The first takes the body as it came, each hands
    // what it decoded to the next, the last to the body.
    struct Layer
    {
        Coding coding;
        std::unique_ptr<z_stream_s> inflater;
        QByteArray out;        // one piece of decoded bytes
        QByteArray firstCoded; // up to two bytes, until the stream's form is known
        bool members = false;  // gzip: another member may follow the end of one
        bool codedBytes = false;
        bool streamEnded = false;
        qint64 handedOn = 0;
    };

    // Moves bytes up to the next line feed into `line`, within `budget`;
    // true when the line is whole (its line end dropped).
    bool takeLine(const QByteArray &bytes, int *at, qint64 *budget);
    void readStatusLine();
    // A line of a header or trailer block.
    void readFieldLine();
    void headersDone();
    QByteArray headerValues(const QByteArray &name) const;
    void readChunkSize();
    // The framing says the body is over.
    void bodyEnded();
    // Decodes and keeps body bytes.
    void keep(const char *data, int size);
    // Decoded bytes, into the body, within its cap.
    void append(const char *data, int size);
    void undo(std::size_t at, const char *data, int size);
    void inflateBytes(std::size_t at, const char *data, int size);
    // What layer `at` decoded, on to the next layer or into the body.
    void handOn(std::size_t at, const char *data, int size);
    bool startInflater(Layer &layer, int windowBits);

    const qint64 maxBodySize;
    State current = State::Reading;
    Part part = Part::StatusLine;
    Framing framing = Framing::UntilClose;
    qint64 headerBudget;
    qint64 lineBudget = 0;
    qint64 left = 0; // of the body or the current chunk
    QByteArray line;
    bool lineWhole = false;
    bool fieldBefore = false;                     // in the block being read, for a folded line
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
    int statusCode = 0;
    QByteArray reasonPhrase;
    QByteArray content;
    std::vector<Layer> layers;
};
