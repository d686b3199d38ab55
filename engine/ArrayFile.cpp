#include "ArrayFile.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <charconv>
#include <cstdint>
#include <cstdio>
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

/* Bytes per value as counted against the shape: an unknown type, refused
 * before anything is written, counts as bytes. */
qint64 valueBytes(int dtype)
{
    return elementSize(dtype) > 0 ? elementSize(dtype) : 1;
}

QString joinedDims(const QVector<qint64>& shape, const QString& between)
{
    QStringList dims;
    for (qint64 d : shape)
        dims << QString::number(d);
    return dims.join(between);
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

ArrayFile::ArrayFile(const QString& name, int dtype, QVector<qint64> shape, Creation creation)
    : m_name(name), m_dtype(dtype), m_shape(std::move(shape)),
      m_placement(name, FilePlacement::Mode(creation))
{
    if (m_shape.size() == 1) {
        qDebug() << "fixing array";
        m_shape.append(1);
    }
    qDebug() << "ndims" << m_shape.size();
    qDebug() << "shape" << qPrintable(QLatin1Char('(') + joinedDims(m_shape, QStringLiteral(", ")) + QLatin1Char(')'));
}

ArrayFile::~ArrayFile()
{
    discard();
}

void ArrayFile::fail(const QString& what)
{
    if (m_failure.isEmpty())
        m_failure = what;
}

QString ArrayFile::shapeProblem(bool mat) const
{
    if (m_shape.isEmpty())
        return QStringLiteral("the array has no dimensions");
    for (qint64 d : m_shape) {
        if (d < 0)
            return QStringLiteral("a dimension is negative");
    }
    /* Counted with overflow checks: nothing below may multiply dimensions
     * that have not passed here. */
    qint64 bytes = valueBytes(m_dtype);
    for (qint64 d : m_shape) {
        if (__builtin_mul_overflow(bytes, d, &bytes))
            return QStringLiteral("it holds more bytes than a file can");
    }
    if (isTextName(m_name) && columns() == 0 && rows() > 0)
        return QStringLiteral("rows without columns have no text");
    /* Every count in a MAT header is 32 bits wide: an array beyond that
     * would get a header that describes another array. */
    const qint64 int32Max = std::numeric_limits<int32_t>::max();
    const qint64 uint32Max = std::numeric_limits<uint32_t>::max();
    if (mat && (rows() > int32Max || columns() > int32Max || bytes > uint32Max - 56))
        return QStringLiteral("array too large for a MAT file: %1 x %2").arg(rows()).arg(columns());
    return QString();
}

bool ArrayFile::refuseShape(bool mat)
{
    const QString problem = shapeProblem(mat);
    if (problem.isEmpty())
        return false;
    const QString what = QStringLiteral("cannot save an array of shape (%1) to %2: %3")
                             .arg(joinedDims(m_shape, QStringLiteral(", ")), m_name, problem);
    qCritical() << qPrintable(what);
    fail(what);
    return true;
}

int ArrayFile::openWithHeader()
{
    /* Before the open, so that a refused array leaves an existing file be. */
    if (refuseShape(isMatName(m_name)))
        return -1;
    if (!openOutput()) {
        if (nameTaken())
            qDebug() << m_name << "is taken";
        else
            qWarning() << "failed to open " << m_name;
        return -1;
    }
    if (isNpyName(m_name))
        return writeNpyHeader();
    if (isMatName(m_name))
        return writeMatHeader();
    return 1;
}

bool ArrayFile::openOutput()
{
    if (!m_placement.open()) {
        /* Never a failed open without its reason. */
        const QString why = m_placement.failure();
        fail(why.isEmpty() ? QStringLiteral("cannot open %1").arg(m_name) : why);
        return false;
    }
    m_opened = true;
    return true;
}

qint64 ArrayFile::writeAll(const char* data, qint64 len)
{
    if (!isOpen() || !writeHeader())
        return -1;
    const qint64 n = m_placement.write(data, len);
    if (n > 0)
        m_written += n;
    return n;
}

bool ArrayFile::writeHeader()
{
    if (m_header.isEmpty())
        return true;
    const qint64 n = m_placement.write(m_header.constData(), m_header.size());
    if (n > 0)
        m_written += n;
    const bool whole = n == m_header.size();
    m_header.clear();
    if (whole)
        return true;
    qWarning() << "error during write";
    fail(QStringLiteral("cannot write the header of %1: %2").arg(m_name, errorString()));
    return false;
}

bool ArrayFile::writeHeaderBytes(const char* data, qint64 len)
{
    if (!isOpen()) {
        qWarning() << "error during write";
        fail(QStringLiteral("cannot write the header of %1: it is not open").arg(m_name));
        return false;
    }
    /* Written just ahead of the first data: the open says whether the file
     * opened, and a refusal of bytes shows at a write, the header's too. */
    m_header.append(data, int(len));
    m_headerBytes += len;
    return true;
}

QByteArray ArrayFile::npyHeader(int dtype, const QVector<qint64>& shape)
{
    static const char* const descriptors[] = {"<u1", "<f4", "<f8"};
    if (dtype < 0 || dtype > 2)
        return QByteArray();
    const QString joined = joinedDims(shape, QStringLiteral(","));
    qDebug() << qPrintable(joined);
    QByteArray header = QByteArray("{'descr': '") + descriptors[dtype] + "', 'fortran_order': False, 'shape': ("
        + joined.toLatin1() + ",), }\n";
    /* Magic, version and length (10 bytes) plus the text fill whole 16-byte
     * blocks. */
    const int used = header.size() + 10;
    const int padding = (used + 15) / 16 * 16 - used;
    header.insert(header.size() - 1, QByteArray(padding, ' '));
    if (header.size() > 0xFFFF)
        return QByteArray();
    char preamble[10] = {char(0x93), 'N', 'U', 'M', 'P', 'Y', 1, 0, 0, 0};
    putU16(preamble + 8, uint16_t(header.size()));
    return QByteArray(preamble, sizeof preamble) + header;
}

int ArrayFile::writeNpyHeader()
{
    if (m_dtype < 0 || m_dtype > 2) {
        qCritical() << "unknown dtype" << m_dtype;
        fail(QStringLiteral("cannot save %1: unknown element type %2").arg(m_name).arg(m_dtype));
        return -1;
    }
    if (refuseShape(false))
        return -1;
    const QByteArray header = npyHeader(m_dtype, m_shape);
    if (header.isEmpty()) {
        qCritical() << "shape too long for an NPY header";
        fail(QStringLiteral("cannot save %1: too many dimensions for an NPY header").arg(m_name));
        return -1;
    }
    /* Magic, version and length first, then the text. */
    if (!writeHeaderBytes(header.constData(), 10) || !writeHeaderBytes(header.constData() + 10, header.size() - 10))
        return -1;
    return 0;
}

int ArrayFile::writeMatHeader()
{
    /* MAT class and data type of each element type. */
    static const uint8_t matClass[] = {9, 7, 6};     /* uint8, single, double */
    static const uint32_t matType[] = {2, 7, 9};     /* miUINT8, miSINGLE, miDOUBLE */
    if (m_dtype < 0 || m_dtype > 2) {
        qCritical() << "unknown dtype" << m_dtype;
        fail(QStringLiteral("cannot save %1: unknown element type %2").arg(m_name).arg(m_dtype));
        return -1;
    }
    if (refuseShape(true))
        return -1;
    /* MAT stores a matrix column by column while rows come in: an array of
     * several columns is stored transposed, each row handed over becoming
     * one MAT column, so that it is written as it comes. */
    const qint64 rows = this->rows();
    const qint64 cols = this->columns();
    const qint64 matRows = cols > 1 ? cols : rows;
    const qint64 matCols = cols > 1 ? rows : cols;
    /* The shape check has bounded these to 32 bits. */
    const qint64 dataBytes = rows * cols * elementSize(m_dtype);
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
    putU32(h + 160, uint32_t(matRows));
    putU32(h + 164, uint32_t(matCols));
    putU32(h + 168, 1);                        /* miINT8: name */
    putU32(h + 172, 8);
    std::memcpy(h + 176, "ov_array", 8);
    putU32(h + 184, matType[m_dtype]);
    putU32(h + 188, uint32_t(dataBytes));
    return writeHeaderBytes(h, sizeof h) ? 0 : -1;
}

qint64 ArrayFile::writeData(const void* data, qint64 len)
{
    qDebug() << "maxsize: " << len;
    const char* bytes = static_cast<const char*>(data);
    if (isTextName(m_name)) {
        qDebug() << "writing to: " << m_name << "_dtype:" << m_dtype;
        if (elementSize(m_dtype) == 0) {
            qCritical() << "unknown dtype" << m_dtype;
            fail(QStringLiteral("cannot save %1: unknown element type %2").arg(m_name).arg(m_dtype));
            return -1;
        }
        if (!fitsShape(len))
            return -1;
        return writeText(bytes, len);
    }
    if (!fitsShape(len))
        return -1;
    return writeRaw(bytes, len);
}

qint64 ArrayFile::arrayBytes() const
{
    qint64 bytes = valueBytes(m_dtype);
    for (qint64 d : m_shape)
        bytes *= d;  // bounded at the open
    return bytes;
}

bool ArrayFile::fitsShape(qint64 len)
{
    if (!isOpen() || len <= arrayBytes() - m_taken)
        return true;
    qWarning() << "more data than the shape holds:" << m_name;
    fail(QStringLiteral("cannot write %1: more values than its shape (%2) holds")
             .arg(m_name, joinedDims(m_shape, QStringLiteral(", "))));
    return false;
}

qint64 ArrayFile::writeRaw(const char* data, qint64 len)
{
    const qint64 written = len > 0 ? writeAll(data, len) : 0;
    if (written > 0)
        m_taken += written;
    if (written < 0) {
        qWarning() << "error during write";
        fail(QStringLiteral("cannot write %1: %2").arg(m_name, errorString()));
    } else if (written < len) {
        /* Counted over the whole file, which is what its reader misses. */
        qWarning() << "incomplete write," << written << "/" << len << m_name;
        fail(QStringLiteral("cannot write %1: only %2 of %3 bytes written (%4)")
                 .arg(m_name).arg(m_written).arg(fileBytes()).arg(errorString()));
    }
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
        if (!out.empty() && writeAll(out.data(), qint64(out.size())) != qint64(out.size()))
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
    m_taken += i * es;
    if (failed) {
        qWarning() << "error during write";
        fail(QStringLiteral("cannot write %1: %2").arg(m_name, errorString()));
        return -1;
    }
    return m_dtype == Uint8 ? i : i * es;
}

bool ArrayFile::finish()
{
    if (isOpen()) {
        const qint64 es = valueBytes(m_dtype);
        /* An array without values is a header alone. */
        if (!failed())
            writeHeader();
        if (!failed() && m_taken < arrayBytes()) {
            qWarning() << "short array:" << m_taken << "/" << arrayBytes() << "bytes" << m_name;
            fail(QStringLiteral("cannot save %1: only %2 of %3 values were written")
                     .arg(m_name).arg(m_taken / es).arg(arrayBytes() / es));
        }
        if (!failed() && !m_placement.place()) {
            fail(m_placement.failure());
            if (nameTaken())
                qDebug() << m_name << "is taken";
            else
                qWarning() << "error while closing" << m_name << ":" << qPrintable(m_failure);
        }
    } else if (!m_opened) {
        /* Nothing was written: a save that never opened its file is no save. */
        fail(QStringLiteral("cannot save %1: it was not opened").arg(m_name));
    }
    /* What is left of a save that failed: nothing of it stays. */
    m_placement.discard();
    return !failed();
}

void ArrayFile::discard()
{
    if (isOpen())
        fail(QStringLiteral("the save to %1 was given up").arg(m_name));
    finish();
}
