/*
 * Writes and reads the validation log held in DM().CdsLogErros. During checks, TMSG::Log appends
 * one record per problem. A package run calls iniciarPacoteLog at its start and encerrarPacoteLog
 * at its end, which saves the data set as CaminhoDB("D") + ERROLOG_<sigla>.XML. The viewer calls
 * carregarLogPacote to load that file back into the same data set before the report is built.
 * pacotesLog and pacoteLog supply the package data the file names come from.
 */
#include "validation/LogErros.h"

#include "core/Erro.h"
#include "core/Interacao.h"
#include "core/config/CaminhoDB.h"
#include "data/modulo/TDM.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>

void TMSG::Log(const QString &ARQUIVO, const QString &DESCRICAO, const QString &RESOLVER, int LINHA)
{
    interacao().processarMensagensPendentes();
    ClientDataSet &log = DM().CdsLogErros;
    if (!log.ativo())
        DM().criarCdsLogErros();
    // The new record gets all six fields and is posted by gravar; DATA and HORA are read at the
    // moment of the call.
    log.acrescentar();
    log.campo(QStringLiteral("ARQUIVO")).definir(ARQUIVO);
    log.campo(QStringLiteral("LINHA")).definir(LINHA);
    log.campo(QStringLiteral("DESCRICAO")).definir(DESCRICAO);
    log.campo(QStringLiteral("RESOLVER")).definir(RESOLVER);
    log.campo(QStringLiteral("DATA")).definir(QDate::currentDate());
    log.campo(QStringLiteral("HORA")).definir(QTime::currentTime());
    log.gravar();
    interacao().processarMensagensPendentes();
}

const QList<PacoteLog> &pacotesLog()
{
    // Built once, on the first call, and kept until the program ends, so the pointers returned by
    // pacoteLog stay valid.
    static const QList<PacoteLog> pacotes = {
        {QStringLiteral("CAD"), QStringLiteral("Tabelas Cadastrais"), QStringLiteral("das Tabelas Cadastrais.")},
        {QStringLiteral("PLA"), QStringLiteral("Módulo Planejamento e Orçamento"),
         QStringLiteral("do Módulo Planejamento e Orçamento.")},
        {QStringLiteral("CON"), QStringLiteral("Módulo Contábil"), QStringLiteral("do Módulo Contábil.")},
        {QStringLiteral("LIC"), QStringLiteral("Módulo Licitações"), QStringLiteral("do Módulo Licitações.")},
        {QStringLiteral("TES"), QStringLiteral("Módulo Tesouraria"), QStringLiteral("do Módulo Tesouraria.")},
        {QStringLiteral("PAT"), QStringLiteral("Módulo Patrimônio"), QStringLiteral("do Módulo Patrimônio.")},
        {QStringLiteral("OBR"), QStringLiteral("Módulo Obras Públicas"), QStringLiteral("do Módulo Obras Públicas.")},
        {QStringLiteral("CTR"), QStringLiteral("Módulo Contratos"), QStringLiteral("do Módulo Contratos.")},
        {QStringLiteral("INT"), QStringLiteral("Módulo Controle Interno"),
         QStringLiteral("do Módulo Controle Interno.")},
        // Saved by the payroll and revenue administration packages; no menu entry shows them.
        {QStringLiteral("FOL"), QString(), QStringLiteral("do Módulo Folha de Pagamento.")},
        {QStringLiteral("TRB"), QString(), QStringLiteral("do Módulo Tributário.")},
    };
    return pacotes;
}

const PacoteLog *pacoteLog(const QString &sigla)
{
    // Only the argument is trimmed, and the comparison ignores case: " con " finds "CON". A sigla
    // that matches no package gives null, and the caller must check for it.
    for (const PacoteLog &p : pacotesLog())
        if (p.sigla.compare(sigla.trimmed(), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

QString caminhoLog(const PacoteLog &pacote)
{
    // For the accounting package this gives CaminhoDB("D") + "ERROLOG_CON.XML".
    return CaminhoDB(QStringLiteral("D")) + pacote.arquivo();
}

void iniciarPacoteLog()
{
    DM().criarCdsLogErros();
}

void encerrarPacoteLog(const PacoteLog &pacote)
{
    ClientDataSet &log = DM().CdsLogErros;
    // Saving a log that was never started first creates it, so a package end without a start still
    // writes a file, with no entries.
    if (!log.ativo())
        DM().criarCdsLogErros();
    log.salvarXml(caminhoLog(pacote));
}

QString mensagemSemErros(const PacoteLog &pacote)
{
    // The "\r" puts the subject on its own line; for CAD the message ends "arquivos", a break,
    // then "das Tabelas Cadastrais.".
    return QStringLiteral("Não existe(m) erro(s) para a última geração de arquivos\r") + pacote.assunto;
}

bool carregarLogPacote(const PacoteLog &pacote)
{
    const QString arquivo = caminhoLog(pacote);
    // A missing file is reported to the user and the data set is left as it was.
    if (!QFileInfo::exists(arquivo)) {
        interacao().mensagem(QStringLiteral("Atenção"), QStringLiteral("Arquivo de Log não Econtrado!"), Icone::Erro);
        return false;
    }
    ClientDataSet &log = DM().CdsLogErros;
    // The current content, possibly another package's log, is closed before the file is read.
    log.fechar();
    // Only Erro is caught; it is thrown again with the native path and the original message added.
    // Other exception types pass through unchanged.
    try {
        log.carregarXml(arquivo);
    } catch (const Erro &e) {
        // A file cut short (the run was killed while saving it) or written by another program.
        throw Erro(QStringLiteral("O log de erros %1 não pôde ser lido: o arquivo está danificado ou não é um log "
                                  "do Varquel.\rGere o pacote novamente (Gerador Mensal) para refazer o log.\r\r"
                                  "Detalhe: %2")
                       .arg(QDir::toNativeSeparators(arquivo), e.mensagem()));
    }
    // With entries, the data set stays open for the report.
    if (!log.vazio())
        return true;
    interacao().mensagem(QStringLiteral("Aviso"), mensagemSemErros(pacote), Icone::Informacao);
    // An empty log is closed again, so the caller finds the data set inactive after false.
    log.fechar();
    return false;
}
