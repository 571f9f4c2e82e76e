/*
 * Carries out the person registry screen's checks and its saving, without widgets: required
 * fields, a type-and-document pair already registered, CPF or CNPJ check digits, and whether a row
 * already sent may be deleted. Each check tells the user through the shared interaction object as
 * soon as it finds a problem, and answers a flag the screen acts on. Saving goes through the
 * shared transaction routine, using PR_PESSOAAM's key fields.
 */
#include "registries/pessoas/CadastroPessoas.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/erros/TrataErros.h"
#include "data/firebird/ErroFirebird.h"
#include "data/format/Funcoes.h"
#include "data/modulo/TDM.h"
#include "registries/comum/GravacaoCadastro.h"

#include <utility>

namespace {

// Every required-field and duplicate warning uses this one title and the error icon.
void aviso(const QString &texto)
{
    interacao().mensagem(QStringLiteral("Aviso"), texto, Icone::Erro);
}

} // namespace

bool VALIDAR_CAMPOS(const PessoaEditada &p)
{
    // Pairs each field with its message. The array order is the order the boxes appear, and every
    // empty field gets its own box, not only the first.
    const std::pair<const QString *, const char *> obrigatorios[] = {
        {&p.TIPODOC, "Tipo de documento não pode ser vazio"}, {&p.DOC, "Documento não pode ser vazio"},
        {&p.ENDERECO, "Endereço não pode ser vazio"},         {&p.NOME, "Nome não pode ser vazio"},
        {&p.UF, "UF não pode ser vazio"},                     {&p.CEP, "CEP não pode ser vazio"},
        {&p.IBGE, "IBGE não pode ser vazio"},
    };
    bool invalido = false;
    for (const auto &[campo, mensagem] : obrigatorios) {
        if (campo->trimmed().isEmpty()) {
            aviso(QString::fromUtf8(mensagem));
            invalido = true;
        }
    }
    return invalido;
}

bool pessoaExiste(ConexaoFirebird &conexao, int tipodoc, const QString &doc)
{
    const ClientDataSet cds = ClientDataSet::consultar(
        conexao, QStringLiteral("SELECT COUNT(*) FROM PR_PESSOAAM WHERE TIPODOC = ? AND DOC = ?"), {tipodoc, doc});
    return cds.valorEm(1, 0).comoInteiro() > 0;
}

bool pessoaDuplicada(ConexaoFirebird &conexao, const PessoaEditada &p)
{
    // The document is trimmed but keeps its punctuation, so it must match DOC exactly as stored.
    if (!pessoaExiste(conexao, p.TIPODOC.toInt(), p.DOC.trimmed()))
        return false;
    aviso(QStringLiteral("Tipo de documento e Nº de documento já existe na base de dados!"));
    return true;
}

bool conferirDocumento(int tipodoc, const QString &doc)
{
    // Only the digits are checked, so "123.456.789-09" and "12345678909" are judged alike. A field
    // with no digits passes.
    const QString digitos = peganumero(doc);
    if (digitos.isEmpty())
        return true;
    QString mensagem;
    if (tipodoc == 2 && !cpf(digitos))
        mensagem = QStringLiteral("CPF Inválido !!!");
    else if (tipodoc == 3 && !cgc(digitos))
        mensagem = QStringLiteral("CNPJ Inválido !!!");
    if (mensagem.isEmpty())
        return true;
    interacao().mensagem(QStringLiteral("Atenção"), mensagem, Icone::Erro);
    return false;
}

bool podeExcluirPessoa(const QString &enviado, const Valor &dtenvio)
{
    const QString data = dtenvio.comoTexto().trimmed();
    // "/  /" counts as no date, as an untouched date mask reads. Either ENVIADO 'S' or a real date
    // alone blocks deletion.
    const bool temData = !data.isEmpty() && data != QLatin1String("/  /");
    if (enviado.trimmed() != QLatin1String("S") && !temData)
        return true;
    interacao().mensagem(QStringLiteral("Atenção"),
                         QStringLiteral("Registro não pode ser excluído!\r"
                                        "Registro já foi gravado em arquivo gerado para validação."),
                         Icone::Aviso);
    return false;
}

bool gravarRegistro(ClientDataSet &cds, bool avisarSucesso)
{
    // The key fields are passed as "TIPODOC;DOC". The success box follows only when that save
    // answered true.
    if (!gravarNoTD(cds, QStringLiteral("PR_PESSOAAM"), QStringLiteral("TIPODOC;DOC")))
        return false;
    if (avisarSucesso)
        interacao().mensagem(QString(), QStringLiteral("Salvo com sucesso!"), Icone::Informacao);
    return true;
}
