#pragma once
// The description of one layout, which the writer skeleton (EscritorLayout.h) turns into its
// file: its name and subject, its query, its fields in file order and its checks. A layout
// writer is little more than this description:
//
//     void Orgao(GeradorArquivos &g)
//     {
//         const ValoresExecucao &v = g.valores;
//         escreverLayout(g, {
//             .nome = "Orgao", .assunto = "Planejamento",
//             .sql = "SELECT A.ORGAO, A.NOME, ... WHERE B.CODAUDESP = " + sqlTexto(v.IDPESSOA),
//             .campos = {
//                 valorFixo(v.IDPESSOA, "N", 10),       // the same value on every line
//                 campo("ORGAO", "N", 2),                 // a column, formatted by Ret
//                 campo("NOME", "S", 100),
//                 campoSEQ("N", 10),                      // the line number
//                 camposConta("BALCO"),                   // twelve fields of one account
//                 calculado({"VORN_CODIGO"}, [&](const EntradasCampo &e) {
//                     return codigoLeiAto(e[0], "PPA_CADASTRO", v.Mexer); }, "N", 10),
//             },
//             .verificacaoRegistro = TMSG::Orgao_MSG,     // per-record check, optional
//         });
//     }
//
// Field texts are produced by Ret with the field's type code and width, except fields written
// as read. Column names are resolved once per file, not per record.
#include "data/format/Ret.h"
#include "generator/MarcasEnvio.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

class ClientDataSet;
class ConsultaDM;
struct ValoresExecucao;

// What a computed field sees for the record being written: the texts of the columns it named
// (in the workstation reading, as Ret expects them), the line number and the run.
class EntradasCampo {
public:
    EntradasCampo(const std::vector<QString> &textos, int seq, const ValoresExecucao &valores,
                  const ClientDataSet &dataset)
        : m_textos(textos), SEQ(seq), valores(valores), dataset(dataset)
    {
    }
    const QString &operator[](size_t i) const { return m_textos.at(i); }

private:
    const std::vector<QString> &m_textos;

public:
    const int SEQ;
    const ValoresExecucao &valores;
    const ClientDataSet &dataset;  // for the rare field that needs more than texts
};

using FuncaoCampo = std::function<QString(const EntradasCampo &)>;

struct CampoLayout {
    enum class Fonte { Coluna, Fixo, Sequencia, Calculado };
    Fonte fonte = Fonte::Coluna;
    QString coluna{};        // Coluna: the query's column
    QString fixo{};          // Fixo: the value
    QStringList entradas{};  // Calculado: the columns whose texts the function receives
    FuncaoCampo calcular{};  // Calculado
    TipoRet tipo = TipoRet::Outro;
    int tamanho = 0;
    bool comoLido = false;   // written as read: no Ret
};

// A column of the query, formatted by Ret (type code "N", "S", "V" ...).
CampoLayout campo(const QString &coluna, QAnyStringView tipo, int tamanho);
// A column of the query written as read.
CampoLayout campoComoLido(const QString &coluna);
// The same value on every line (a run value, a constant of the layout).
CampoLayout valorFixo(const QString &valor, QAnyStringView tipo, int tamanho);
// The line number SEQ.
CampoLayout campoSEQ(QAnyStringView tipo, int tamanho);
// A value computed from columns of the record.
CampoLayout calculado(const QStringList &entradas, FuncaoCampo funcao, QAnyStringView tipo, int tamanho);
// The field written as it is, without Ret: comoLido(valorFixo(v.Mexer, "S", 0)).
CampoLayout comoLido(CampoLayout campo);
// A value computed from columns of the record and written as it comes out (the function does
// any formatting itself).
CampoLayout calculadoComoLido(const QStringList &entradas, FuncaoCampo funcao);

// The fields of a layout in file order. Accepts single fields and groups of fields (such as
// the twelve fields of an account) in one list.
class CamposLayout {
public:
    struct Item {
        std::vector<CampoLayout> campos;
        Item(CampoLayout campo) : campos{std::move(campo)} {}
        Item(std::vector<CampoLayout> grupo) : campos(std::move(grupo)) {}
    };
    CamposLayout() = default;
    CamposLayout(std::initializer_list<Item> itens);
    const std::vector<CampoLayout> &lista() const { return m_campos; }
    void acrescentar(CampoLayout campo) { m_campos.push_back(std::move(campo)); }

private:
    std::vector<CampoLayout> m_campos;
};

// A check of the whole month run before the query. Parar: when it logs, the file is closed
// with errors and no record; Sinalizar: when it logs, the file is flagged and written all the
// same.
struct VerificacaoGeral {
    enum class Modo { Parar, Sinalizar };
    std::function<bool(const ValoresExecucao &)> verificar{};
    Modo modo = Modo::Sinalizar;
};

struct Layout {
    QString nome{};     // "Orgao": the file is "Orgao.txt", the key of the selection
    QString assunto{};  // the subject label of the file list: "Planejamento"
    // The query, fixed or built from the run values (one of the two).
    QString sql{};
    std::function<QString(const ValoresExecucao &)> montarSql{};
    CamposLayout campos{};
    // Index field names ("SEQ"): records are written sorted on them. Empty: in query order.
    QString indice{};
    VerificacaoGeral verificacaoGeral{};
    // Per-record check, given the dataset standing on the record; true when it logged. The line
    // is written all the same, and the file is flagged.
    std::function<bool(ClientDataSet &)> verificacaoRegistro{};
    // The rows written are marked as sent (MarcasEnvio.h): each line marks its row, and the
    // marks commit with the whole run.
    MarcaEnvio marcaEnvio{};
    // The dataset of the query; DM().CdsAux when null.
    ConsultaDM *consulta = nullptr;
};
