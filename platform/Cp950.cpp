#include "Cp950.h"

#include <cerrno>
#include <iconv.h>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of in; each input sequence iconv refuses is handed to onBad, which returns how
    // many input bytes to skip (at least 1) after appending whatever stands for it to out.
    template <typename OnBad>
    void run(const QByteArray& in, QByteArray& out, OnBad onBad)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.constData());
        size_t srcLeft = static_cast<size_t>(in.size());
        char buffer[1024];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t rc = iconv(handle_, &src, &srcLeft, &dst, &dstLeft);
            const int err = errno;
            out.append(buffer, static_cast<qsizetype>(dst - buffer));
            if (rc != static_cast<size_t>(-1))
                continue;
            if (err == E2BIG)
                continue;
            // EILSEQ, or EINVAL for a sequence cut off by the end of the input.
            size_t skip = onBad(src, srcLeft, out);
            if (skip < 1)
                skip = 1;
            if (skip > srcLeft)
                skip = srcLeft;
            src += skip;
            srcLeft -= skip;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        iconv(handle_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, static_cast<qsizetype>(dst - buffer));
    }

private:
    iconv_t handle_;
};

Converter& encoder()
{
    static Converter c("CP950", "UTF-8");
    return c;
}

Converter& decoder()
{
    static Converter c("UTF-8", "CP950");
    return c;
}

size_t utf8SequenceLength(const char* p, size_t left)
{
    const auto lead = static_cast<unsigned char>(*p);
    size_t n = 1;
    if (lead >= 0xF0)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    return n < left ? n : left;
}

// Encodes what can be encoded and counts the characters that cannot.
QByteArray encode(const QString& text, int& refused)
{
    QByteArray out;
    refused = 0;
    Converter& c = encoder();
    if (!c.valid()) {
        refused = static_cast<int>(text.size());
        return out;
    }
    c.run(text.toUtf8(), out, [&](const char* p, size_t left, QByteArray&) {
        ++refused;
        return utf8SequenceLength(p, left);
    });
    return out;
}

} // namespace

QByteArray toCp950(const QString& text, bool* ok)
{
    int refused = 0;
    QByteArray out = encode(text, refused);
    if (ok)
        *ok = refused == 0;
    return out;
}

QString fromCp950(const QByteArray& bytes)
{
    // ASCII reads as itself; most fields (numbers, empty texts) need no converter.
    bool ascii = true;
    for (const char b : bytes)
        ascii = ascii && static_cast<unsigned char>(b) < 0x80;
    if (ascii)
        return QString::fromLatin1(bytes);
    Converter& c = decoder();
    if (!c.valid())
        return QString(bytes.size(), QChar::ReplacementCharacter);
    QByteArray utf8;
    c.run(bytes, utf8, [](const char*, size_t, QByteArray& out) {
        out.append("\xEF\xBF\xBD");
        return size_t{1};
    });
    return QString::fromUtf8(utf8);
}

bool cp950Encodable(const QString& text)
{
    bool ok = false;
    toCp950(text, &ok);
    return ok;
}

int cp950Length(const QString& text)
{
    // ASCII is one byte each in CP950; only the runs of other characters go through the converter.
    int length = 0;
    qsizetype runStart = -1;
    const auto endRun = [&](qsizetype end) {
        if (runStart < 0)
            return;
        int refused = 0;
        length += static_cast<int>(encode(text.mid(runStart, end - runStart), refused).size()) + refused;
        runStart = -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            endRun(i);
            ++length;
        } else if (runStart < 0) {
            runStart = i;
        }
    }
    endRun(text.size());
    return length;
}
