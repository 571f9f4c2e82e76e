#pragma once
// The text file of one layout and its lines.
//
// Every line is the fields of one record, each followed by "|" (a "|" inside a field is
// written as a blank), ended by CR LF, in
// Windows-1252 bytes; a character that Windows-1252 cannot hold is written as "?". Each line
// is written through to the file as soon as it is complete, so the file on disk always holds
// every line written so far.
//
//     LinhaLayout linha;
//     linha.acrescentar(u"1234567"); linha.acrescentar(u"01"); linha.acrescentar(u"2014");
//     arquivo.escrever(linha);        // "1234567|01|2014|\r\n"
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

// One line being built. Reused from record to record: it keeps its memory.
class LinhaLayout {
public:
    void limpar() { m_bytes.resize(0); }
    // The field's text followed by "|".
    void acrescentar(QStringView campo);
    // Ends the line with CR LF and answers its bytes.
    const QByteArray &terminar();

private:
    QByteArray m_bytes;
};

// A layout file is written under a temporary name in its folder ("LeiAto.txt.parcial") and
// takes its own name only when it is complete (concluir), replacing an earlier file of that
// name at once: a run that fails, is cancelled or is killed leaves no incomplete file under a
// layout name, and an earlier complete file stays until a complete one replaces it.
class ArquivoLayout {
public:
    // The ending of the temporary name.
    static const QString sufixoTemporario;

    ~ArquivoLayout();  // a file not concluded is discarded

    // Opens for writing an empty file under the temporary name of `caminho` (an earlier
    // temporary file of that name goes). Throws Erro when it cannot be created.
    void criar(const QString &caminho);
    // Writes the line through to the file. Throws Erro when the write fails.
    void escrever(LinhaLayout &linha);
    // Closes the file, which keeps its temporary name until concluir or descartar. With
    // `gravarNoDisco`, waits until its bytes are on the disk; throws Erro when they cannot be.
    void fechar(bool gravarNoDisco = true);
    // The closed file takes its name, replacing an earlier file of that name. Throws Erro.
    void concluir();
    // Closes and removes the file: nothing under the layout's name changes.
    void descartar();

    bool aberto() const { return m_arquivo.isOpen(); }
    // A file created and neither concluded nor discarded yet.
    bool pendente() const { return !m_caminho.isEmpty(); }
    QString caminho() const { return m_caminho; }
    QString caminhoTemporario() const { return m_caminho + sufixoTemporario; }

private:
    QFile m_arquivo;  // open on the temporary name
    QString m_caminho;
};

// Number of lines of a text file: lines end with CR LF, CR or LF; a last line without its end
// counts; an empty file and a file whose only line is empty count 0; a missing file counts 0.
int quantaslin(const QString &nomeDoArquivo);
