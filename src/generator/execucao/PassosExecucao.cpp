/*
 * Implements the steps shared by every run on top of a GeradorArquivos and a SelecaoLayouts, both
 * held by reference, so a PassosExecucao must not outlive them. A run calls iniciar first, then
 * executarEscritor for each routine entry. The first failure goes through falhar, which records
 * m_erro and sets the generator's PararProgresso. At the end, concluirMarcas reads both of these
 * to choose between rollback and commit. The free functions check preconditions before a run, or
 * report that nothing was written, telling the user through interacao().
 */
#include "generator/execucao/PassosExecucao.h"

#include "core/Erro.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/EntidadesTCE.h"
#include "data/modulo/TDM.h"
#include "generator/GeradorArquivos.h"
#include "generator/SelecaoLayouts.h"
#include "generator/execucao/RotinasAssunto.h"

namespace {

// The count is read from field 0; any value above zero means at least one entity row has that
// number.
const QString sqlEntidadeExiste = QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = ?");

// An entity number that is not a number names no entity either.
bool entidadeExiste(const QString &empresa)
{
    bool numero = false;
    // The text is trimmed and converted to an integer, and that integer is what gets bound. So
    // "001" and " 1" both look up entity 1, and empty or non-numeric text answers false without
    // querying.
    const int n = empresa.trimmed().toInt(&numero);
    return numero && ClientDataSet::consultar(DM().Conexao, sqlEntidadeExiste, {n}).campo(0).comoInteiro() > 0;
}

} // namespace

QString codigoDaEntidadePedida(const QString &empresa, const QString &titulo, Icone icone)
{
    // Checked before existence so that an empty choice gets the caller's own title and icon rather
    // than the missing-entity warning.
    if (empresa.trimmed().isEmpty()) {
        interacao().mensagem(titulo, QStringLiteral("Selecione uma Entidade."), icone);
        return QString();
    }
    if (!entidadeExiste(empresa)) {
        interacao().mensagem(QStringLiteral("Atenção"),
                             QStringLiteral("A entidade %1 não existe no cadastro de entidades deste exercício. Informe o "
                                            "número de uma entidade cadastrada em Parâmetros, Config. da Entidade.")
                                 .arg(empresa.trimmed()),
                             Icone::Aviso);
        return QString();
    }
    // An existing entity can still lack a court code. In that case a warning is shown and the
    // empty code is returned, just like the earlier failures, so callers only need to test
    // isEmpty.
    const QString codigo = IDPESSOA_RETORNAR(empresa);
    if (codigo.isEmpty())
        interacao().mensagem(QStringLiteral("Atenção"),
                             QStringLiteral("Entidade não possui Código do Órgão do TCE cadastrado no sistema"),
                             Icone::Aviso);
    return codigo;
}

bool reenvioSemLicitacoes(const ValoresExecucao &valores)
{
    // The run is blocked only by a resend whose LICITACAO_SEL is exactly "0"; any other value,
    // including empty, lets it start.
    if (!valores.REENVIO || valores.LICITACAO_SEL != QLatin1String("0"))
        return false;
    interacao().mensagem(
        QStringLiteral("Aviso"),
        QStringLiteral("Não existe licitação configurada para o Tipo de Pacote \"REENVIO DE LICITAÇÃO\" neste mês."),
        Icone::Erro);
    return true;
}

void avisarNadaGerado()
{
    interacao().mensagem(QStringLiteral("Atenção"),
                         QStringLiteral("Nenhum arquivo foi gerado: nenhum layout selecionado é gerado por esta versão.\r"
                                        "Selecione os layouts a gerar."),
                         Icone::Aviso);
}

void PassosExecucao::iniciar()
{
    m_pendentes.clear();
    m_erro.clear();
}

bool PassosExecucao::executarEscritor(const EntradaRotina &entrada)
{
    // A null writer is a pending layout. It is listed only when selected, and progress is still
    // advanced so the general bar reaches its end. True is returned because a pending layout is
    // not a failure.
    if (!entrada.escritor) {
        if (m_selecao.selecionado(entrada.layout)) {
            m_pendentes << entrada.layout;
            m_gerador.lstArqs.avancarProgressoGeral();
        }
        return true;
    }
    // Built before the call so both catch branches share it; for layout Bem it reads "Erro ao
    // gerar o arquivo Bem.txt:\r" followed by the error text.
    const QString prefixo = QStringLiteral("Erro ao gerar o arquivo ") + entrada.layout + QStringLiteral(".txt:\r");
    try {
        entrada.escritor(m_gerador);
    } catch (const Erro &e) {
        falhar(prefixo + e.mensagem());
        return false;
    } catch (const std::exception &e) {
        falhar(prefixo + QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

// The file being written is discarded (its row shows errors); the run stops, and its marks
// are rolled back when it ends.
void PassosExecucao::falhar(const QString &mensagem)
{
    try {
        m_gerador.descartarArquivo();
    } catch (const Erro &) {
        // The file was being given up anyway; the error that stopped the run is the one to show.
    }
    // PararProgresso 1 is the value concluirMarcas reads as a stopped run. The message is stored
    // in m_erro before it is shown, so erro() still reports it afterwards.
    m_gerador.PararProgresso = 1;
    m_erro = mensagem;
    interacao().mensagem(QStringLiteral("Erro"), m_erro, Icone::Erro);
}

void PassosExecucao::concluirMarcas()
{
    // Either signal means the run did not complete: a recorded error, or PararProgresso set to 1
    // without one. In both cases the marks are undone and nothing is committed.
    if (!m_erro.isEmpty() || m_gerador.PararProgresso == 1) {
        m_gerador.desfazerMarcas();
        return;
    }
    // A failed commit leaves the written files in place; it only becomes m_erro, so after such a
    // run erro() is non-empty even though files exist.
    try {
        m_gerador.confirmarMarcas();
    } catch (const Erro &e) {
        m_erro = QStringLiteral("Os arquivos foram gerados, mas as marcas de envio não puderam ser gravadas: os "
                                "registros continuam como não enviados e serão enviados na próxima geração.\r")
                 + e.mensagem();
        interacao().mensagem(QStringLiteral("Erro"), m_erro, Icone::Erro);
    }
}

bool PassosExecucao::algumArquivoGerado() const
{
    const ListaArquivos &lista = m_gerador.lstArqs;
    // Only rows whose figure is not NaoGerado count, so an empty list, or one holding only pending
    // rows, answers false.
    for (int i = 0; i < lista.quantidade(); ++i)
        if (lista.linha(i).figura != FiguraArquivo::NaoGerado)
            return true;
    return false;
}
