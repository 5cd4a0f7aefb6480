#include "Cp950.h"

#include <QSysInfo>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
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
    iconv_t handle() const { return handle_; }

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

// Straight into the text's own UTF-16, so that a whole file is decoded in one pass.
Converter& decoder()
{
    static Converter c(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE", "CP950");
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
    // Every character of the code page, and the substitute for each byte outside it, comes from at
    // least one byte and is one UTF-16 unit, so the text is never longer than the bytes.
    QString text(bytes.size(), Qt::Uninitialized);
    char* const begin = reinterpret_cast<char*>(text.data());
    char* src = const_cast<char*>(bytes.constData());
    size_t srcLeft = static_cast<size_t>(bytes.size());
    char* dst = begin;
    size_t dstLeft = static_cast<size_t>(bytes.size()) * sizeof(char16_t);
    iconv(c.handle(), nullptr, nullptr, nullptr, nullptr);
    while (srcLeft > 0) {
        if (iconv(c.handle(), &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
            break;
        const int err = errno;
        if (err == E2BIG || dstLeft < sizeof(char16_t)) {
            // Not for CP950 as the C library has it; kept so that another table still reads whole.
            const qsizetype done = dst - begin;
            text.resize(text.size() + qsizetype(srcLeft) + 1);
            char* const moved = reinterpret_cast<char*>(text.data());
            dst = moved + done;
            dstLeft = static_cast<size_t>(text.size()) * sizeof(char16_t) - static_cast<size_t>(done);
            if (err == E2BIG)
                continue;
        }
        // EILSEQ, or EINVAL for a sequence cut off by the end of the input: one U+FFFD per byte.
        const char16_t substitute = QChar::ReplacementCharacter;
        std::memcpy(dst, &substitute, sizeof substitute);
        dst += sizeof substitute;
        dstLeft -= sizeof substitute;
        ++src;
        --srcLeft;
        iconv(c.handle(), nullptr, nullptr, nullptr, nullptr);
    }
    text.resize((dst - reinterpret_cast<char*>(text.data())) / qsizetype(sizeof(char16_t)));
    return text;
}

bool cp950Encodable(const QString& text)
{
    bool ok = false;
    toCp950(text, &ok);
    return ok;
}

int cp950Length(const QString& text)
{
    // The length of each character the lists have shown is kept, so that measuring the cells of
    // long lists encodes each character once, not each cell. 0: not yet known; otherwise the
    // length plus one.
    static std::array<std::uint8_t, 0x10000> known{};
    const auto lengthOf = [](QStringView piece) {
        int refused = 0;
        return static_cast<int>(encode(piece.toString(), refused).size()) + refused;
    };
    int length = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            ++length;
        } else if (QChar::isSurrogate(u)) {
            // A pair (or a lone half) is measured as it stands.
            const qsizetype units = QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate() ? 2 : 1;
            length += lengthOf(QStringView(text).mid(i, units));
            i += units - 1;
        } else {
            std::uint8_t& k = known[u];
            if (k == 0)
                k = static_cast<std::uint8_t>(lengthOf(QStringView(text).mid(i, 1)) + 1);
            length += k - 1;
        }
    }
    return length;
}
