/*
 * Backs the other-laws form with its choice lists as (text shown, value stored) pairs. It checks
 * the required fields in a fixed order and stops at the first one empty. New keys come from the
 * highest CODLEI plus one. A law and its attached document are deleted inside one Transacao,
 * confirmed only after both deletes succeed.
 */
#include "registries/leis/LeisDiversas.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/erros/TrataErros.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/ErroFirebird.h"
#include "data/firebird/Transacao.h"

#include <QDate>

const QList<QPair<QString, QString>> &escoposLeisDiversas()
{
    // The stored values are the MODULO codes that the registry refresh looks up by scope. The
    // empty first pair means no scope.
    static const QList<QPair<QString, QString>> e{
        {"", ""},
        {"LOA", "3"},
        {"PMS", "4"},
        {"ECA/FMDCA", "5"},
        {"Fundo Especial - Legislativo", "6"},
        {"Instrumento de Programação Financeira", "7"},
        {"Plano PLACIC", "9"},
        {"Orçamento Anual de Consórcios Públicos", "55"},
        {"Comissão de Recebimento de Bens", "16"},
        {"Ato de Fixação/Refixação dos Subsídios dos Agentes Políticos", "59"},
        {"Descarte de Número de Licitação", "57"},
        {"Orçamentos de Obras Públicas", "38"},
    };
    return e;
}

const QList<QPair<QString, QString>> &tiposDocumentoLeisDiversas()
{
    // The stored values are the TIPO_ANEXO codes that the refresh maps to the court's types.
    // Trailing spaces in some texts only affect what is shown.
    static const QList<QPair<QString, QString>> t{
        {"", ""},
        {"Lei Ordinária", "1"},
        {"Decreto ", "2"},
        {"Resolução ", "9"},
        {"Orçamento base (execução direta) ou do edital (execução indireta)", "104"},
        {"Planilha Orçamentária Contratada", "105"},
        {"Planilha Orçamentária Aditivo", "106"},
        {"Termo de Paralisação", "107"},
        {"Termo(s) de Recebimento Definitivo", "108"},
    };
    return t;
}

CampoLeiDiversa validarLeiDiversa(const LeiDiversaEditada &lei)
{
    auto vazio = [](const QString &titulo) {
        interacao().mensagem(QStringLiteral("Campo Vazio"), titulo, Icone::Aviso);
    };
    // Checked in this order: number, date, justification. Only the first failure is reported and
    // returned.
    if (lei.LEI.trimmed().isEmpty()) {
        vazio(QStringLiteral("Campo Número da Lei Obrigatório!"));
        return CampoLeiDiversa::Lei;
    }
    // The date must parse strictly as dd/MM/yyyy. The empty mask and days that do not exist both
    // fail.
    if (!QDate::fromString(lei.DTLEI.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
        vazio(QStringLiteral("Campo Data da Lei Obrigatório!"));
        return CampoLeiDiversa::DataLei;
    }
    if (lei.JUSTIFICA.trimmed().isEmpty()) {
        vazio(QStringLiteral("Campo Justificativa Obrigatório!"));
        return CampoLeiDiversa::Justificativa;
    }
    return CampoLeiDiversa::Nenhum;
}

int proximoCODLEI(ConexaoFirebird &conexao)
{
    // COALESCE turns an empty table into 0, so the first key is 1.
    const ClientDataSet maior =
        ClientDataSet::consultar(conexao, QStringLiteral("SELECT COALESCE(MAX(CODLEI), 0) FROM CAD_LEISDIVERSAS"));
    return static_cast<int>(maior.valorEm(1, 0).comoInteiro()) + 1;
}

bool excluirLeiDiversa(ConexaoFirebird &conexao, int codlei)
{
    try {
        Transacao transacao(conexao);
        // The attached document goes first, matched by fixed TIPO and CHAVE and by the law's code
        // as NUMERO.
        conexao.executar(QStringLiteral("DELETE FROM DOCUMENTOS_RTF WHERE TIPO = '4' AND CHAVE = '9999/99' AND NUMERO = ?"),
                         {codlei});
        conexao.executar(QStringLiteral("DELETE FROM CAD_LEISDIVERSAS WHERE CODLEI = ?"), {codlei});
        // Confirmed only after both deletes. If a delete throws, the Transacao leaves scope
        // without confirmar.
        transacao.confirmar();
        return true;
    } catch (const ErroFirebird &e) {
        Tratar_Erro(e.mensagem());
        interacao().mensagem(QStringLiteral("Erro"), QStringLiteral("Erro ao Excluir o Registro!"), Icone::Erro);
        return false;
    }
}
