/*
 * Keeps the run's selection as a table and answers SelecaoLayouts from it. GerarArquivo must run
 * first: it refills the rows in tree order, gives each group a row with an empty name that is
 * ticked when any of its layouts is, then restores the Arquivo index that the look-ups use.
 */
#include "generator/execucao/CdsGerarArquivos.h"

namespace {

DefinicaoCampo campoTexto(const QString &nome, int tamanho)
{
    DefinicaoCampo d;
    d.nome = nome;
    d.tipo = TipoCampo::Texto;
    d.tamanho = tamanho;
    return d;
}

} // namespace

CdsGerarArquivos::CdsGerarArquivos()
{
    m_tabela.criar({campoTexto(QStringLiteral("Arquivo"), 50), campoTexto(QStringLiteral("Gerar"), 1)});
}

void CdsGerarArquivos::acrescentar(const QString &arquivo, bool gerar)
{
    m_tabela.acrescentarLinha({arquivo, gerar ? QStringLiteral("S") : QStringLiteral("N")});
}

int CdsGerarArquivos::GerarArquivo(const MarcacaoLayouts &marcacao)
{
    m_tabela.definirIndice(QString());
    m_tabela.esvaziar();
    int partes = 0;
    for (const GrupoLayouts &grupo : gruposLayouts()) {
        bool algumMarcado = false;
        for (const QString &nome : grupo.layouts)
            algumMarcado = algumMarcado || marcacao.marcado(nome);
        acrescentar(QString(), algumMarcado);
        for (const QString &nome : grupo.layouts) {
            acrescentar(nome, marcacao.marcado(nome));
            // Only layout rows are counted. A group with two of its three layouts ticked adds 2,
            // and its group row adds nothing.
            partes += marcacao.marcado(nome) ? 1 : 0;
        }
    }
    m_tabela.definirIndice(QStringLiteral("Arquivo"));
    m_tabela.primeiro();
    return partes;
}

bool CdsGerarArquivos::selecionado(const QString &nome)
{
    m_tabela.buscarChave({nome});
    return m_tabela.campo(QStringLiteral("Gerar")).comoTexto() != QLatin1String("N");
}
