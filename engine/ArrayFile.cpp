#include "ArrayFile.h"

#include <QDebug>
#include <QStringList>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

int elementSize(int dtype)
{
    switch (dtype) {
    case ArrayFile::Uint8:
        return 1;
    case ArrayFile::Float32:
        return 4;
    case ArrayFile::Float64:
        return 8;
    default:
        return 0;
    }
}

void putU16(char* at, uint16_t v)
{
    at[0] = char(v & 0xFF);
    at[1] = char(v >> 8);
}

void putU32(char* at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((v >> (8 * i)) & 0xFF);
}

/* Text output is flushed in pieces of about this size. */
constexpr size_t kTextChunk = 1 << 16;

/* A double as a text stream writes it by default ("%g", six significant
 * digits), whatever the process locale says about decimal points. */
void appendNumber(std::string& out, double v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    out.append(buf, r.ptr);
}

void appendNumber(std::string& out, uint8_t v)
{
    char buf[4];
    const auto r = std::to_chars(buf, buf + sizeof buf, unsigned(v));
    out.append(buf, r.ptr);
}

template <typename T>
T loadElement(const char* at)
{
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

} // namespace

ArrayFile::ArrayFile(const QString& name, int dtype, QVector<qint64> shape)
    : QFile(name), m_name(name), m_dtype(dtype), m_shape(std::move(shape))
{
    if (m_shape.size() == 1) {
        qDebug() << "fixing array";
        m_shape.append(1);
    }
    qDebug() << "ndims" << m_shape.size();
    QStringList dims;
    for (qint64 d : m_shape)
        dims << QString::number(d);
    qDebug() << "shape" << qPrintable(QLatin1Char('(') + dims.join(QLatin1String(", ")) + QLatin1Char(')'));
}

ArrayFile::~ArrayFile()
{
    ArrayFile::close();
}

int ArrayFile::openWithHeader()
{
    if (!open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "failed to open " << m_name;
        return -1;
    }
    if (isNpyName(m_name))
        return writeNpyHeader();
    if (isMatName(m_name))
        return writeMatHeader();
    return 1;
}

int ArrayFile::writeNpyHeader()
{
    static const char* const descriptors[] = {"<u1", "<f4", "<f8"};
    if (m_dtype < 0 || m_dtype > 2) {
        qCritical() << "unknown dtype" << m_dtype;
        return -1;
    }
    QStringList dims;
    for (qint64 d : m_shape)
        dims << QString::number(d);
    const QString joined = dims.join(QLatin1Char(','));
    qDebug() << qPrintable(joined);
    QByteArray header = QByteArray("{'descr': '") + descriptors[m_dtype]
        + "', 'fortran_order': False, 'shape': (" + joined.toLatin1() + ",), }\n";
    /* Magic, version and length (10 bytes) plus the text fill whole 16-byte
     * blocks. */
    const int used = header.size() + 10;
    const int padding = (used + 15) / 16 * 16 - used;
    header.insert(header.size() - 1, QByteArray(padding, ' '));
    char preamble[10] = {char(0x93), 'N', 'U', 'M', 'P', 'Y', 1, 0, 0, 0};
    putU16(preamble + 8, uint16_t(header.size()));
    write(preamble, sizeof preamble);
    write(header);
    return 0;
}

int ArrayFile::writeMatHeader()
{
    /* MAT class and data type of each element type. */
    static const uint8_t matClass[] = {9, 7, 6};     /* uint8, single, double */
    static const uint32_t matType[] = {2, 7, 9};     /* miUINT8, miSINGLE, miDOUBLE */
    if (m_dtype < 0 || m_dtype > 2) {
        qCritical() << "unknown dtype" << m_dtype;
        return -1;
    }
    const qint64 rows = this->rows();
    const qint64 cols = this->columns();
    const qint64 int32Max = std::numeric_limits<int32_t>::max();
    const qint64 dataBytes = rows * cols * elementSize(m_dtype);
    /* Every count in the header is 32 bits wide: an array beyond that would
     * get a header that describes another array. */
    if (rows < 0 || cols < 0 || rows > int32Max || cols > int32Max
        || dataBytes + 56 > qint64(std::numeric_limits<uint32_t>::max())) {
        qCritical() << "array too large for a MAT file:" << rows << "x" << cols;
        return -1;
    }
    char h[192] = {};
    const char text[] = "MATLAB 5.0 MAT-file, saved from Orvantec Tessivane.";
    std::memcpy(h, text, sizeof text - 1);
    putU16(h + 124, 0x0100);
    h[126] = 'I';
    h[127] = 'M';
    putU32(h + 128, 14);                       /* miMATRIX */
    putU32(h + 132, uint32_t(56 + dataBytes));
    putU32(h + 136, 6);                        /* miUINT32: array flags */
    putU32(h + 140, 8);
    h[144] = char(matClass[m_dtype]);
    putU32(h + 152, 5);                        /* miINT32: dimensions */
    putU32(h + 156, 8);
    putU32(h + 160, uint32_t(rows));
    putU32(h + 164, uint32_t(cols));
    putU32(h + 168, 1);                        /* miINT8: name */
    putU32(h + 172, 8);
    std::memcpy(h + 176, "ov_array", 8);
    putU32(h + 184, matType[m_dtype]);
    putU32(h + 188, uint32_t(dataBytes));
    write(h, sizeof h);
    if (cols > 1) {
        m_gatherMat = true;
        m_matData.assign(size_t(dataBytes), 0);
        m_matElements = 0;
    }
    return 0;
}

qint64 ArrayFile::writeData(const void* data, qint64 len)
{
    qDebug() << "maxsize: " << len;
    const char* bytes = static_cast<const char*>(data);
    if (isTextName(m_name)) {
        qDebug() << "writing to: " << m_name << "_dtype:" << m_dtype;
        if (elementSize(m_dtype) == 0) {
            qCritical() << "unknown dtype" << m_dtype;
            return -1;
        }
        return writeText(bytes, len);
    }
    if (m_gatherMat)
        return gatherMatColumns(bytes, len);
    return writeRaw(bytes, len);
}

qint64 ArrayFile::writeRaw(const char* data, qint64 len)
{
    const qint64 written = len > 0 ? write(data, len) : 0;
    if (written < 0)
        qWarning() << "error during write";
    else if (written < len)
        qWarning() << "incomplete write," << written << "/" << len << m_name;
    qDebug() << "wrote " << written << " bytes to " << fileName();
    return written;
}

qint64 ArrayFile::writeText(const char* data, qint64 len)
{
    const qint64 rows = this->rows();
    const qint64 cols = this->columns();
    qDebug() << "cols: " << cols << "rows: " << rows;
    const int es = elementSize(m_dtype);
    const qint64 values = len / es;
    std::string out;
    out.reserve(kTextChunk + 64);
    qint64 i = 0;
    bool failed = false;
    auto flush = [&] {
        if (!out.empty() && write(out.data(), qint64(out.size())) != qint64(out.size()))
            failed = true;
        out.clear();
    };
    for (qint64 row = 0; i < values && row < rows && !failed; ++row) {
        for (qint64 c = 0; c < cols && i < values; ++c, ++i) {
            if (c > 0)
                out += ", ";
            const char* at = data + i * es;
            switch (m_dtype) {
            case Uint8:
                appendNumber(out, loadElement<uint8_t>(at));
                break;
            case Float32:
                appendNumber(out, double(loadElement<float>(at)));
                break;
            default:
                appendNumber(out, loadElement<double>(at));
                break;
            }
        }
        out += "\r\n";
        if (out.size() >= kTextChunk)
            flush();
    }
    flush();
    if (failed) {
        qWarning() << "error during write";
        return -1;
    }
    return m_dtype == Uint8 ? i : i * es;
}

qint64 ArrayFile::gatherMatColumns(const char* data, qint64 len)
{
    const int es = elementSize(m_dtype);
    const qint64 rows = this->rows();
    const qint64 cols = this->columns();
    const qint64 total = rows * cols;
    const qint64 count = len / es;
    qint64 i = 0;
    for (; i < count && m_matElements < total; ++i, ++m_matElements) {
        const qint64 r = m_matElements / cols;
        const qint64 c = m_matElements % cols;
        std::memcpy(m_matData.data() + (c * rows + r) * es, data + i * es, size_t(es));
    }
    return i * es;
}

void ArrayFile::finishMat()
{
    if (!m_gatherMat)
        return;
    m_gatherMat = false;
    writeRaw(m_matData.data(), qint64(m_matData.size()));
    std::vector<char>().swap(m_matData);
}

void ArrayFile::close()
{
    if (isOpen())
        finishMat();
    QFile::close();
}
