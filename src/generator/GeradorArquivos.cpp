#include "generator/GeradorArquivos.h"

#include "core/Interacao.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/firebird/Transacao.h"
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
    SEQ = 1;
    const bool gerar = m_selecao.selecionado(Arqu);
    ARQ = Arqu + QStringLiteral(".txt");
    if (gerar) {
        ILst = lstArqs.acrescentar(ARQ, FiguraArquivo::Preenchendo);
        interacao().processarMensagensPendentes();
        m_arquivo.criar(caminhoArquivo(ARQ));
        lstArqs.avancarProgressoGeral();
    } else {
        ILst = lstArqs.acrescentar(ARQ, FiguraArquivo::NaoGerado);
    }
    lstArqs.definirTexto(ILst, ListaArquivos::ColStatus, QStringLiteral("Concluído!"));
    lstArqs.definirTexto(ILst, ListaArquivos::ColTipoArquivo, tipoarq);
    return gerar;
}

void GeradorArquivos::SQL_MEMO(const QString &t, const QString &NomeArq)
{
    Memo += QStringLiteral("\n--############ (") + NomeArq + QStringLiteral(") ############\n\n") + t
            + QStringLiteral("\n\n");
}

void GeradorArquivos::Fechar_Arquivo(bool Error, bool RecCount)
{
    if (!m_arquivo.aberto())
        return;
    m_arquivo.fechar();
    lstArqs.esconderProgresso(ILst);
    // The marks go with the file: kept when it is complete, dropped when it was cancelled.
    if (PararProgresso == 1)
        descartarMarcas();
    else
        concluirMarcas();
    completarLinha(Error, RecCount);
}

void GeradorArquivos::completarLinha(bool Error, bool RecCount)
{
    const QString caminho = caminhoArquivo(ARQ);
    lstArqs.definirTexto(ILst, ListaArquivos::ColLinhas, QString::number(quantaslin(caminho)));
    lstArqs.definirTexto(ILst, ListaArquivos::ColData, textoData(QDate::currentDate()));
    lstArqs.definirTexto(ILst, ListaArquivos::ColTamanho, tamanhoEmKb(caminho));
    lstArqs.definirFigura(ILst, figuraAoFechar(Error, RecCount));
}

FiguraArquivo GeradorArquivos::figuraAoFechar(bool Error, bool RecCount)
{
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
    if (PararProgresso == 1)
        return;
    TMSG::Log(ARQUIVO, DESCRICAO, RESOLVER, LINHA);
}

void GeradorArquivos::gravarLinha(LinhaLayout &linha)
{
    m_arquivo.escrever(linha);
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
    Fechar_Arquivo(true, true);
}

void GeradorArquivos::iniciarMarcas(ConexaoFirebird &conexao)
{
    descartarMarcas();
    m_marcas = std::make_unique<Transacao>(conexao);
}

void GeradorArquivos::descartarMarcas()
{
    if (!m_marcas)
        return;
    auto marcas = std::move(m_marcas);
    if (marcas->ativa())
        marcas->desfazer();
}

void GeradorArquivos::concluirMarcas()
{
    if (!m_marcas)
        return;
    auto marcas = std::move(m_marcas);
    marcas->confirmar();
}
