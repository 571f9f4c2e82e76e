/*
 * Runs the file operations of a monthly run on one open ArquivoLayout and its row ILst in lstArqs.
 * Cria_Arquivo adds the row and creates the file, and gravarLinha writes lines and raises SEQ.
 * Fechar_Arquivo or descartarArquivo closes the file, fills the row's lines, date, size and
 * picture, then renames or discards the file. PararProgresso, set by Cancelar, is read when a file
 * is created, when it is closed and by Log, so after a cancel the picture becomes Cancelado and
 * the file is discarded. Sent marks live in one MarcasDaExecucao, made by the first iniciarMarcas
 * and started again by each later one.
 */
#include "generator/GeradorArquivos.h"

#include "core/Erro.h"
#include "core/Interacao.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/modulo/TDM.h"
#include "generator/SelecaoLayouts.h"
#include "validation/LogErros.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// The size shown in the list: kilobytes rounded to the nearest integer (a half rounds up); 1
// when the file is gone.
QString tamanhoEmKb(const QString &caminho)
{
    const QFileInfo info(caminho);
    // For example, 1536 bytes give 1.5, rounded to 2 Kb, while 511 bytes give 0 Kb: the fallback
    // of 1 applies only to a missing file.
    const qint64 kb = info.exists() ? qRound64(double(info.size()) / 1024.0) : 1;
    return QString::number(kb) + QStringLiteral(" Kb");
}

} // namespace

GeradorArquivos::GeradorArquivos(SelecaoLayouts &selecao) : m_selecao(selecao) {}

GeradorArquivos::~GeradorArquivos() = default;

QString GeradorArquivos::caminhoArquivo(const QString &arquivo) const
{
    return QDir(pasta).filePath(arquivo);
}

bool GeradorArquivos::Cria_Arquivo(const QString &Arqu, const QString &tipoarq)
{
    // SEQ restarts for every layout, selected or not, and the row is added before the selection is
    // checked, so a layout that is not selected still gets its NaoGerado row.
    SEQ = 1;
    const bool gerar = m_selecao.selecionado(Arqu);
    ARQ = Arqu + QStringLiteral(".txt");
    ILst = lstArqs.acrescentar(ARQ, gerar ? FiguraArquivo::Preenchendo : FiguraArquivo::NaoGerado);
    lstArqs.definirTexto(ILst, ListaArquivos::ColStatus, QStringLiteral("Concluído!"));
    lstArqs.definirTexto(ILst, ListaArquivos::ColTipoArquivo, tipoarq);
    if (!gerar)
        return false;
    // The window gets its turn before the disk work; a cancel pressed here is caught by the
    // PararProgresso test below.
    interacao().processarMensagensPendentes();
    try {
        m_arquivo.criar(caminhoArquivo(ARQ));
    } catch (...) {
        // A failed creation shows errors on the row and passes the error on to the run.
        lstArqs.definirFigura(ILst, FiguraArquivo::ComErros);
        throw;
    }
    // The overall bar moves once for each selected layout whose file was created; Pular_Arquivo
    // covers selected layouts that are skipped.
    lstArqs.avancarProgressoGeral();
    // The cancel closed nothing while the file did not exist yet.
    if (PararProgresso == 1) {
        // Cancelar found no open file, so the new file is closed here; with PararProgresso at 1 it
        // is discarded and the row shows Cancelado.
        Fechar_Arquivo(true, true);
        return false;
    }
    return true;
}

void GeradorArquivos::Pular_Arquivo(const QString &Arqu)
{
    if (m_selecao.selecionado(Arqu))
        lstArqs.avancarProgressoGeral();
}

void GeradorArquivos::SQL_MEMO(const QString &t, const QString &NomeArq)
{
    Memo += QStringLiteral("\n--############ (") + NomeArq + QStringLiteral(") ############\n\n") + t
            + QStringLiteral("\n\n");
}

// The row is completed from the closed file, still under its temporary name; then the file
// takes its layout name, or is discarded once the run is cancelled.
void GeradorArquivos::Fechar_Arquivo(bool Error, bool RecCount)
{
    // A second close returns here, such as the writer's own close after Cancelar has already
    // closed the file.
    if (!m_arquivo.pendente())
        return;
    // The same flag later chooses between concluir and descartar.
    const bool completo = PararProgresso != 1;
    lstArqs.esconderProgresso(ILst);
    m_arquivo.fechar(completo);
    // The row is filled before the rename, so the line count and size are read from the temporary
    // path.
    completarLinha(Error, RecCount);
    if (completo)
        m_arquivo.concluir();
    else
        m_arquivo.descartar();
}

void GeradorArquivos::descartarArquivo()
{
    if (!m_arquivo.pendente())
        return;
    lstArqs.esconderProgresso(ILst);
    m_arquivo.fechar(false);
    // Errors and records are passed as true, so the picture is ComErros, or Cancelado once the run
    // is cancelled.
    completarLinha(true, true);
    m_arquivo.descartar();
}

void GeradorArquivos::completarLinha(bool Error, bool RecCount)
{
    const QString caminho = m_arquivo.caminhoTemporario();
    lstArqs.definirTexto(ILst, ListaArquivos::ColLinhas, QString::number(quantaslin(caminho)));
    lstArqs.definirTexto(ILst, ListaArquivos::ColData, textoData(QDate::currentDate()));
    lstArqs.definirTexto(ILst, ListaArquivos::ColTamanho, tamanhoEmKb(caminho));
    lstArqs.definirFigura(ILst, figuraAoFechar(Error, RecCount));
}

FiguraArquivo GeradorArquivos::figuraAoFechar(bool Error, bool RecCount)
{
    // Later tests override earlier ones. Error with no records gives SemRegistros, yet ExisteErro
    // is still set, and a cancel overrides both.
    FiguraArquivo figura = FiguraArquivo::Sucesso;
    if (Error) {
        figura = FiguraArquivo::ComErros;
        ExisteErro = true;
    }
    if (!RecCount)
        figura = FiguraArquivo::SemRegistros;
    if (PararProgresso == 1)
        figura = FiguraArquivo::Cancelado;
    return figura;
}

void GeradorArquivos::Log(const QString &ARQUIVO, const QString &DESCRICAO, const QString &RESOLVER, int LINHA)
{
    // Checks of a writer still running after a cancel add nothing to the log.
    if (PararProgresso == 1)
        return;
    TMSG::Log(ARQUIVO, DESCRICAO, RESOLVER, LINHA);
}

void GeradorArquivos::gravarLinha(LinhaLayout &linha)
{
    m_arquivo.escrever(linha);
    // SEQ rises after the write, so a campoSEQ field reads 1 on the first line and 2 on the
    // second.
    ++SEQ;
}

void GeradorArquivos::mostrarProgresso(int partes)
{
    lstArqs.mostrarProgresso(ILst, partes);
}

void GeradorArquivos::avancarProgresso()
{
    lstArqs.avancarProgresso(ILst);
}

void GeradorArquivos::Cancelar()
{
    PararProgresso = 1;
    // With PararProgresso already at 1, Fechar_Arquivo discards the file instead of renaming it.
    Fechar_Arquivo(true, true);
}

// ---------------------------------------------------------------- sent marks

void GeradorArquivos::iniciarMarcas(const std::function<bool(const QString &)> &daExecucao)
{
    // The object is made once per generator; each iniciarMarcas starts it again with the current
    // run values.
    if (!m_marcas)
        m_marcas = std::make_unique<MarcasDaExecucao>(DM().Conexao);
    m_marcas->iniciar({valores.IDPESSOA, valores.Mexer, valores.mesSemAspas(), valores.pacoteDaExecucao()},
                      daExecucao);
}

void GeradorArquivos::marcarEnvio(const QString &layout, const MarcaEnvio &marca, const Valores &chave)
{
    // A mark made before iniciarMarcas throws, so it cannot be dropped without notice.
    if (!m_marcas)
        throw Erro(QStringLiteral("Marca de envio de %1 fora de uma geração.").arg(layout));
    m_marcas->marcar(layout, marca, chave);
}

void GeradorArquivos::confirmarMarcas()
{
    // Without iniciarMarcas, neither confirming nor undoing does anything.
    if (m_marcas)
        m_marcas->confirmar();
}

void GeradorArquivos::desfazerMarcas()
{
    if (m_marcas)
        m_marcas->desfazer();
}
