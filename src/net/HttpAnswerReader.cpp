#include "net/HttpAnswerReader.h"

#include <zlib.h>

#include <cstring>

namespace {

// A chunk-size line, extensions included, or the line end after a chunk.
const qint64 maxChunkLine = 1024;
// Past this a chunk size could overflow; no server sends a chunk this large.
const qint64 maxChunkSize = qint64(1) << 48;
// Decoded a piece at a time, so that a small input that inflates to much
// stops at the cap, however much one feed brings.
const int inflatePiece = 16384;
// No server codes a body more than twice; each coding to undo holds an
// inflater and its window.
const std::size_t maxCodings = 4;
// zlib's window bits for a gzip member only, and for raw deflate.
const int gzipOnly = 16 + MAX_WBITS;
const int rawDeflate = -MAX_WBITS;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// What a field name is made of: a token.
bool isTokenChar(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
           || (c != '\0' && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
}

// Field values lose their surrounding blanks (spaces and tabs only).
QByteArray trimBlanks(const QByteArray &text)
{
    int from = 0;
    int to = text.size();
    while (from < to && isBlank(text.at(from)))
        ++from;
    while (to > from && isBlank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// Decimal digits only: no sign, no blank. -1 when it is no such number; a
// value past `limit` reads as limit + 1, so that no run of digits overflows.
qint64 decimal(const QByteArray &text, qint64 limit)
{
    if (text.isEmpty())
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return -1;
        value = qMin(value * 10 + (c - '0'), limit + 1);
    }
    return value;
}

// zlib's own check of its two-byte header: method 8 and a check sum that
// 31 divides. Neither a gzip member nor raw deflate passes it where the other
// form is meant.
bool isZlibHeader(uchar method, uchar flags)
{
    return (method & 0x0F) == 8 && (method * 256 + flags) % 31 == 0;
}

} // namespace

HttpAnswerReader::HttpAnswerReader(qint64 maxHeaderSize, qint64 maxBodySize)
    : maxBodySize(maxBodySize)
    , headerBudget(maxHeaderSize)
{}

HttpAnswerReader::~HttpAnswerReader()
{
    for (Layer &layer : layers) {
        if (layer.inflater)
            inflateEnd(layer.inflater.get());
    }
}

HttpAnswerReader::State HttpAnswerReader::feed(const QByteArray &bytes)
{
    int at = 0;
    while (current == State::Reading && at < bytes.size()) {
        switch (part) {
        case Part::StatusLine:
            if (takeLine(bytes, &at, &headerBudget))
                readStatusLine();
            break;
        case Part::Headers:
        case Part::Trailers:
            if (takeLine(bytes, &at, &headerBudget))
                readFieldLine();
            break;
        case Part::Body:
        case Part::ChunkData: {
            int count = bytes.size() - at;
            if (framing != Framing::UntilClose)
                count = int(qMin<qint64>(count, left));
            keep(bytes.constData() + at, count);
            at += count;
            left -= count;
            if (current != State::Reading || framing == Framing::UntilClose || left > 0)
                break;
            if (part == Part::Body) {
                bodyEnded();
            } else {
                part = Part::ChunkEnd;
                lineBudget = maxChunkLine;
            }
            break;
        }
        case Part::ChunkSize:
            if (takeLine(bytes, &at, &lineBudget))
                readChunkSize();
            break;
        case Part::ChunkEnd:
            if (!takeLine(bytes, &at, &lineBudget))
                break;
            if (!line.isEmpty()) {
                current = State::Broken;
                break;
            }
            part = Part::ChunkSize;
            lineBudget = maxChunkLine;
            break;
        }
    }
    return current;
}

HttpAnswerReader::State HttpAnswerReader::finish()
{
    if (current != State::Reading)
        return current;
    // Only a body without a framing of its own ends with the stream.
    if (part == Part::Body && framing == Framing::UntilClose)
        bodyEnded();
    else
        current = State::Cut;
    return current;
}

bool HttpAnswerReader::takeLine(const QByteArray &bytes, int *at, qint64 *budget)
{
    if (lineWhole) {
        line.clear();
        lineWhole = false;
    }
    const int newline = bytes.indexOf('\n', *at);
    const int end = newline < 0 ? bytes.size() : newline + 1;
    *budget -= end - *at;
    if (*budget < 0) {
        current = State::TooLarge;
        return false;
    }
    line.append(bytes.constData() + *at, end - *at);
    *at = end;
    if (newline < 0)
        return false;
    line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    // A NUL or a CR anywhere else: readers on the way may cut or split the
    // line there and so read another answer than this one.
    if (line.contains('\0') || line.contains('\r')) {
        current = State::Broken;
        return false;
    }
    lineWhole = true;
    return true;
}

void HttpAnswerReader::readStatusLine()
{
    // "HTTP/1.1 200 OK": an HTTP/1 version, a three-digit code, then a blank
    // and a reason that may be empty, or nothing, as older servers send.
    const bool ok = line.size() >= 12 && line.startsWith("HTTP/1.") && isDigit(line.at(7))
                    && line.at(8) == ' ' && isDigit(line.at(9)) && isDigit(line.at(10))
                    && isDigit(line.at(11)) && (line.size() == 12 || line.at(12) == ' ');
    statusCode = ok ? line.mid(9, 3).toInt() : 0;
    // Nothing was asked to switch protocols: after a 101 no answer of this
    // kind would follow.
    if (statusCode < 100 || statusCode > 599 || statusCode == 101) {
        current = State::Broken;
        return;
    }
    reasonPhrase = trimBlanks(line.mid(13));
    headers.clear();
    fieldBefore = false;
    part = Part::Headers;
}

void HttpAnswerReader::readFieldLine()
{
    if (line.isEmpty()) {
        if (part == Part::Headers)
            headersDone();
        else
            current = State::Done;
        return;
    }
    if (isBlank(line.at(0))) {
        // An obsolete folded line: a user agent joins it to the field before
        // with a blank. Before any field it would be whitespace after the
        // status line, which some readers take for a field of its own.
        if (!fieldBefore) {
            current = State::Broken;
            return;
        }
        if (part == Part::Headers)
            headers.last().second = trimBlanks(headers.last().second + ' ' + trimBlanks(line));
        return;
    }
    // A name, then at once the colon: a blank or anything else in the name
    // leaves the field open to interpretation.
    const int colon = line.indexOf(':');
    bool ok = colon > 0;
    for (int i = 0; ok && i < colon; ++i)
        ok = isTokenChar(line.at(i));
    if (!ok) {
        current = State::Broken;
        return;
    }
    fieldBefore = true;
    if (part == Part::Headers)
        headers.append({line.left(colon).toLower(), trimBlanks(line.mid(colon + 1))});
}

QByteArray HttpAnswerReader::headerValues(const QByteArray &name) const
{
    QByteArray values;
    for (const auto &header : headers) {
        if (header.first != name)
            continue;
        if (!values.isNull())
            values += ',';
        values += header.second;
    }
    return values;
}

void HttpAnswerReader::headersDone()
{
    // An interim answer: the final one follows. Its head counts against the
    // same budget, so an endless run of interim answers ends at the cap.
    if (statusCode < 200) {
        part = Part::StatusLine;
        return;
    }
    // No body, whatever the fields say.
    if (statusCode == 204 || statusCode == 304) {
        current = State::Done;
        return;
    }

    const QByteArray transfer = headerValues("transfer-encoding");
    const bool chunked = !transfer.isNull();
    // Repeated lengths must agree: a proxy on the way might go by another
    // one than this reader, and an answer whose end is open to
    // interpretation is no answer. So must a length beside chunks.
    const QByteArray announced = headerValues("content-length");
    qint64 length = -1;
    if (!announced.isNull()) {
        for (const QByteArray &value : announced.split(',')) {
            const qint64 one = decimal(trimBlanks(value), maxBodySize);
            if (one < 0 || (length >= 0 && one != length)) {
                current = State::Broken;
                return;
            }
            length = one;
        }
    }
    if ((chunked && trimBlanks(transfer).toLower() != "chunked") || (chunked && length >= 0)) {
        current = State::Broken;
        return;
    }
    if (length > maxBodySize) {
        current = State::TooLarge;
        return;
    }

    // The codings as listed over every line of the field, undone last
    // first. The request offers gzip and deflate only: a body under any
    // other coding could only be handed on still coded.
    const QByteArray listed = headerValues("content-encoding");
    std::vector<Coding> codings;
    if (!listed.isNull()) {
        for (const QByteArray &element : listed.split(',')) {
            const QByteArray name = trimBlanks(element).toLower();
            if (name.isEmpty() || name == "identity")
                continue;
            if (name == "gzip" || name == "x-gzip") {
                codings.push_back(Coding::Gzip);
            } else if (name == "deflate") {
                codings.push_back(Coding::Deflate);
            } else {
                current = State::Broken;
                return;
            }
        }
    }
    if (codings.size() > maxCodings) {
        current = State::Broken;
        return;
    }
    // Each inflater is started on its stream's first two bytes, which tell
    // its form.
    layers.resize(codings.size());
    for (std::size_t i = 0; i < codings.size(); ++i)
        layers[i].coding = codings[codings.size() - 1 - i];

    if (chunked) {
        framing = Framing::Chunked;
        part = Part::ChunkSize;
        lineBudget = maxChunkLine;
    } else if (length >= 0) {
        framing = Framing::Length;
        part = Part::Body;
        left = length;
        if (length == 0)
            bodyEnded();
    } else {
        framing = Framing::UntilClose;
        part = Part::Body;
    }
}

void HttpAnswerReader::readChunkSize()
{
    // Hex digits only, no sign, no "0x", no blank before; after them nothing
    // or extensions, which say nothing to this reader.
    qint64 size = 0;
    int at = 0;
    for (; at < line.size() && hexValue(line.at(at)) >= 0; ++at) {
        size = size * 16 + hexValue(line.at(at));
        if (size > maxChunkSize) {
            current = State::TooLarge;
            return;
        }
    }
    int rest = at;
    while (rest < line.size() && isBlank(line.at(rest)))
        ++rest;
    if (at == 0 || (rest < line.size() ? line.at(rest) != ';' : rest != at)) {
        current = State::Broken;
        return;
    }
    if (size == 0) {
        bodyEnded();
        return;
    }
    part = Part::ChunkData;
    left = size;
}

void HttpAnswerReader::bodyEnded()
{
    // A coded body is whole only at the end of its stream, its check sum
    // read; a framing that ends first has cut it short. A body with no coded
    // byte at all is an empty one.
    for (const Layer &layer : layers) {
        if (layer.codedBytes && !layer.streamEnded) {
            current = State::Broken;
            return;
        }
    }
    if (framing == Framing::Chunked) {
        part = Part::Trailers;
        fieldBefore = false;
        return;
    }
    current = State::Done;
}

void HttpAnswerReader::keep(const char *data, int size)
{
    if (layers.empty())
        append(data, size);
    else
        undo(0, data, size);
}

void HttpAnswerReader::append(const char *data, int size)
{
    if (current != State::Reading || size <= 0)
        return;
    content.append(data, int(qMin<qint64>(size, maxBodySize - content.size() + 1)));
    if (content.size() > maxBodySize)
        current = State::TooLarge;
}

void HttpAnswerReader::undo(std::size_t at, const char *data, int size)
{
    if (current != State::Reading || size <= 0)
        return;
    Layer &layer = layers[at];
    layer.codedBytes = true;
    if (!layer.inflater) {
        const int taken = qMin(size, 2 - int(layer.firstCoded.size()));
        layer.firstCoded.append(data, taken);
        data += taken;
        size -= taken;
        if (layer.firstCoded.size() < 2)
            return;
        // A zlib stream under either label: some servers call one gzip,
        // and it was read as such before. Under deflate, anything else is
        // raw deflate, as some servers send; under gzip, gzip members.
        int windowBits = MAX_WBITS;
        if (!isZlibHeader(uchar(layer.firstCoded.at(0)), uchar(layer.firstCoded.at(1)))) {
            layer.members = layer.coding == Coding::Gzip;
            windowBits = layer.members ? gzipOnly : rawDeflate;
        }
        if (!startInflater(layer, windowBits))
            return;
        inflateBytes(at, layer.firstCoded.constData(), 2);
    }
    inflateBytes(at, data, size);
}

void HttpAnswerReader::inflateBytes(std::size_t at, const char *data, int size)
{
    if (current != State::Reading || size <= 0)
        return;
    Layer &layer = layers[at];
    z_stream *const inflater = layer.inflater.get();
    // After a gzip member another may follow, as a server may send several;
    // after a zlib or raw deflate stream nothing may.
    const auto nextMember = [this, &layer, inflater] {
        if (layer.members && inflateReset2(inflater, gzipOnly) == Z_OK)
            return true;
        current = State::Broken;
        return false;
    };
    if (layer.streamEnded) {
        if (!nextMember())
            return;
        layer.streamEnded = false;
    }
    inflater->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    inflater->avail_in = uInt(size);
    for (;;) {
        inflater->next_out = reinterpret_cast<Bytef *>(layer.out.data());
        inflater->avail_out = uInt(layer.out.size());
        const int result = inflate(inflater, Z_NO_FLUSH);
        // The caps before anything else: what passed one is too large,
        // whatever follows.
        handOn(at, layer.out.constData(), layer.out.size() - int(inflater->avail_out));
        if (current != State::Reading)
            return;
        if (result == Z_STREAM_END) {
            if (inflater->avail_in == 0) {
                layer.streamEnded = true;
                return;
            }
            if (!nextMember())
                return;
            continue;
        }
        // No progress with bytes left is a fault; without, the stream goes
        // on with the next bytes.
        if (result != Z_OK && !(result == Z_BUF_ERROR && inflater->avail_in == 0)) {
            current = State::Broken;
            return;
        }
        // Every byte taken and nothing held back.
        if (inflater->avail_in == 0 && inflater->avail_out != 0)
            return;
    }
}

void HttpAnswerReader::handOn(std::size_t at, const char *data, int size)
{
    if (at + 1 == layers.size()) {
        append(data, size);
        return;
    }
    // Bytes that do not compress grow a little when coded, so a coding
    // between may pass the body's cap by that much; past it, whatever it
    // hands on could only be a bomb, however little the body it ends in.
    const qint64 maxHandedOn = maxBodySize + maxBodySize / 4;
    Layer &layer = layers[at];
    const int within = int(qMin<qint64>(size, maxHandedOn - layer.handedOn));
    layer.handedOn += within;
    undo(at + 1, data, within);
    if (current == State::Reading && within < size)
        current = State::TooLarge;
}

bool HttpAnswerReader::startInflater(Layer &layer, int windowBits)
{
    layer.inflater = std::make_unique<z_stream>();
    if (inflateInit2(layer.inflater.get(), windowBits) != Z_OK) {
        layer.inflater.reset();
        current = State::Broken;
        return false;
    }
    layer.out.resize(inflatePiece);
    return true;
}
