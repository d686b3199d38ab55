#ifndef SPECTRUMFILE_H
#define SPECTRUMFILE_H

#include <QString>

class SpectrumRows;

/*
 * Writes the stored spectrum rows to a file through ArrayFile: the rows before
 * the current one, oldest first, as an array of rows x fsize floats. The name
 * picks the form (".npy", ".mat", ".txt", anything else raw floats).
 */
class SpectrumFile {
public:
    /* store holds tsize rows of fsize floats, laid out as rows says. Gives
     * true when the whole array reached the file; a failure is logged and,
     * when error is given, put there in words that name the file and the
     * reason; nothing is then left at path but what was there before. With
     * no complete row there is nothing to write: no file, and false. */
    static bool write(const QString& path, const float* store, const SpectrumRows& rows, QString* error = nullptr);
};

#endif // SPECTRUMFILE_H
