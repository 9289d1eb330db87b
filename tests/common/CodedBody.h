#pragma once

// Answer bodies coded as servers code them -- gzip, deflate in its zlib
// wrapping, raw deflate -- made here with zlib, and the heads that frame
// them, for the tests of the login's answer.

#include <QByteArray>

#include <zlib.h>

enum class BodyCoding { Gzip, Zlib, RawDeflate };

// `text` coded whole; empty if zlib failed.
inline QByteArray coded(const QByteArray &text, BodyCoding coding)
{
    const int bits = coding == BodyCoding::Gzip   ? 16 + MAX_WBITS
                     : coding == BodyCoding::Zlib ? MAX_WBITS
                                                  : -MAX_WBITS;
    z_stream stream {};
    if (deflateInit2(&stream, 9, Z_DEFLATED, bits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray out(int(deflateBound(&stream, uLong(text.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// A 200 answer: `fields` (each ending in CRLF), then `body` framed by its
// length.
inline QByteArray answerWithLength(const QByteArray &fields, const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\n" + fields + "Content-Length: " + QByteArray::number(body.size())
           + "\r\n\r\n" + body;
}

// A 200 answer: `fields`, then `body` in two chunks and the last chunk.
inline QByteArray answerInChunks(const QByteArray &fields, const QByteArray &body)
{
    const int half = body.size() / 2;
    QByteArray chunks;
    for (const QByteArray &part : {body.left(half), body.mid(half)}) {
        if (!part.isEmpty())
            chunks += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return "HTTP/1.1 200 OK\r\n" + fields + "Transfer-Encoding: chunked\r\n\r\n" + chunks
           + "0\r\n\r\n";
}
