/*
 * Reads a payroll XML file into one row per worker of each commitment entry, then writes the rows
 * to DESPES_SERVPUB in a single transaction. Reading collects problems instead of stopping.
 * Between reading and importing, atribuirEmpenho links rows to a commitment and marks them for
 * import. importarFolha writes nothing while any problem from reading or from its own database
 * checks remains. It sums the rows of the same commitment and CPF into one record, deletes an
 * earlier import with the same control id, month and year, and adds each new CPF to PR_PESSOAAM.
 */
#include "maintenance/folha/ImportacaoFolha.h"

#include "core/Erro.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Transacao.h"
#include "data/format/Funcoes.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>

namespace {

// The elements that hold others; every other element is a value of the innermost one.
const QStringList grupos = {QStringLiteral("Unidade"), QStringLiteral("Empenho"), QStringLiteral("Retencao"),
                            QStringLiteral("trabalhador")};

using Campos = QHash<QString, QString>;

// A group element read so far: the line where it starts and its values by element name. The same
// type holds a commitment entry.
struct Trabalhador {
    int linha;
    Campos campos;
};

// Reads the file element by element, collecting the header's values and, per commitment entry,
// its values and its workers.
class LeitorFolha {
public:
    explicit LeitorFolha(ArquivoFolha &arquivo) : m_arquivo(arquivo) {}

    // Only start elements and the end elements of groups matter here. Value elements are consumed
    // whole by abrir, so the loop never sees their end.
    void ler(QXmlStreamReader &xml)
    {
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement())
                abrir(xml);
            else if (xml.isEndElement() && grupos.contains(xml.name().toString()))
                fechar(xml.name().toString());
        }
        // A parse error skips the header check. The problem carries the line of the error, and the
        // rows read before it stay in the file.
        if (xml.hasError()) {
            m_arquivo.problemas.append(ProblemaFolha{static_cast<int>(xml.lineNumber()),
                                        QStringLiteral("o arquivo não é um XML válido (%1)").arg(xml.errorString())});
            return;
        }
        // The header is checked only after the whole file is read, since its values may come
        // anywhere under the root.
        lerCabecalho();
        // This is reported only when nothing else failed, so a file with a broken header is not
        // also blamed for having no rows.
        if (m_arquivo.linhas.isEmpty() && m_arquivo.problemas.isEmpty())
            m_arquivo.problemas.append(ProblemaFolha{0, QStringLiteral("o arquivo não tem nenhum trabalhador")});
    }

private:
    void abrir(QXmlStreamReader &xml)
    {
        const QString nome = xml.name().toString();
        const int linha = static_cast<int>(xml.lineNumber());
        // The first start element is the root. Its line is kept for header problems that have no
        // element line of their own.
        if (m_profundidade++ == 0) {
            m_linhaRaiz = linha;
            return;
        }
        // Open groups are stacked so each later value knows its owner. Opening an entry drops any
        // workers read outside an entry.
        if (grupos.contains(nome)) {
            m_abertos.append(nome);
            if (nome == QLatin1String("Empenho")) {
                m_empenho = {linha, {}};
                m_trabalhadores.clear();
            } else if (nome == QLatin1String("trabalhador"))
                m_trabalhadores.append(Trabalhador{linha, {}});
            return;
        }
        // A non-group element is read whole, including the text of its children, so a nested
        // non-group element becomes one value. The reader stops at that element's end, which is
        // why the depth is undone here.
        const QString valor = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        --m_profundidade;
        // The owner is the innermost open group. Values directly under the root are header values,
        // and a repeated one keeps the last text. Values directly under Unidade or Retencao match
        // no branch and are dropped.
        const QString dono = m_abertos.isEmpty() ? QString() : m_abertos.last();
        if (dono.isEmpty()) {
            m_cabecalho.insert(nome, valor);
            m_linhasCabecalho.insert(nome, linha);
        } else if (dono == QLatin1String("Empenho"))
            m_empenho.campos.insert(nome, valor);
        else if (dono == QLatin1String("trabalhador") && !m_trabalhadores.isEmpty())
            m_trabalhadores.last().campos.insert(nome, valor);
    }

    void fechar(const QString &nome)
    {
        // Groups come back off the stack in closing order. The root's end is not a group, so it
        // never arrives here.
        --m_profundidade;
        if (!m_abertos.isEmpty())
            m_abertos.removeLast();
        if (nome == QLatin1String("Empenho"))
            fecharEmpenho();
    }

    // The workers of a commitment entry become load rows once all its values are read.
    void fecharEmpenho()
    {
        bool fichaOk = false;
        const int ficha = m_empenho.campos.value(QStringLiteral("ficha")).toInt(&fichaOk);
        // A bad ficha is reported at the entry's line, but its workers still become rows, with the
        // value read (0 when it does not parse). This way their own problems are listed too.
        if (!fichaOk || ficha <= 0)
            m_arquivo.problemas.append(ProblemaFolha{m_empenho.linha, QStringLiteral("ficha inválida (\"%1\")")
                                                             .arg(m_empenho.campos.value(QStringLiteral("ficha")))});
        for (const Trabalhador &t : m_trabalhadores)
            m_arquivo.linhas.append(linhaDoTrabalhador(t, ficha));
        // The list is cleared so a worker is never turned into a row twice.
        m_trabalhadores.clear();
    }

    LinhaFolha linhaDoTrabalhador(const Trabalhador &t, int ficha)
    {
        const Campos &e = m_empenho.campos;
        LinhaFolha l;
        l.linhaArquivo = t.linha;
        l.cpf = t.campos.value(QStringLiteral("cpf"));
        l.nome = t.campos.value(QStringLiteral("nome"));
        l.ficha = ficha;
        l.elemento = e.value(QStringLiteral("elemento"));
        l.desdobro = e.value(QStringLiteral("desdobro"));
        l.subdesdobro = e.value(QStringLiteral("subdesdobro"));
        l.vinGrupo = e.value(QStringLiteral("vinculo-grupo"));
        l.vinCodigo = e.value(QStringLiteral("vinculo-codigo"));
        l.centroGrupo = e.value(QStringLiteral("centro-custo-grupo"));
        l.centroCodigo = e.value(QStringLiteral("centro-custo-codigo"));
        l.codigoEvento = e.value(QStringLiteral("codigoEvento"));
        l.nomeEvento = e.value(QStringLiteral("nomeEvento"));
        // Every worker row copies the entry's values. Only cpf, nome and valor come from the
        // worker element.
        verificarTrabalhador(l, t.campos.value(QStringLiteral("valor")));
        return l;
    }

    void verificarTrabalhador(LinhaFolha &l, const QString &valor)
    {
        auto problema = [&](const QString &motivo) { m_arquivo.problemas.append(ProblemaFolha{l.linhaArquivo, motivo}); };
        // The length and all-digits tests run before cpf(), so a CPF written with dots and a
        // hyphen is rejected, not stripped.
        if (l.cpf.size() != 11 || !l.cpf.contains(QRegularExpression(QStringLiteral("^\\d{11}$"))) || !cpf(l.cpf))
            problema(QStringLiteral("CPF inválido (\"%1\")").arg(l.cpf));
        if (l.nome.isEmpty())
            problema(QStringLiteral("trabalhador sem nome"));
        const std::optional<Decimal> v = Decimal::deTexto(valor);
        // An amount that does not parse, or is negative, is a problem and is not stored. Zero is
        // accepted.
        if (!v || v->sinal() < 0)
            problema(QStringLiteral("valor inválido (\"%1\")").arg(valor));
        else
            l.valorBruto = *v;
    }

    void lerCabecalho()
    {
        auto problema = [&](const char *campo, const QString &motivo) {
            const QString nome = QString::fromLatin1(campo);
            m_arquivo.problemas.append(ProblemaFolha{m_linhasCabecalho.value(nome, m_linhaRaiz), motivo});
        };
        bool ok = false;
        m_arquivo.ctrlId = m_cabecalho.value(QStringLiteral("ctrlId")).toInt(&ok);
        if (!ok || m_arquivo.ctrlId < 0)
            problema("ctrlId", QStringLiteral("ID do arquivo (ctrlId) inválido (\"%1\")").arg(m_cabecalho.value(QStringLiteral("ctrlId"))));
        const int mes = m_cabecalho.value(QStringLiteral("mes")).toInt(&ok);
        // The month is stored with two digits even when it is invalid: "3" becomes "03", and a
        // missing month becomes "00" next to its problem.
        m_arquivo.mes = QString::number(mes).rightJustified(2, QLatin1Char('0'));
        if (!ok || mes < 1 || mes > 12)
            problema("mes", QStringLiteral("mês inválido (\"%1\")").arg(m_cabecalho.value(QStringLiteral("mes"))));
        m_arquivo.ano = m_cabecalho.value(QStringLiteral("ano"));
        // The year must be exactly four digits and is kept as text.
        if (!m_arquivo.ano.contains(QRegularExpression(QStringLiteral("^\\d{4}$"))))
            problema("ano", QStringLiteral("ano inválido (\"%1\")").arg(m_arquivo.ano));
    }

    ArquivoFolha &m_arquivo;
    // The depth is 0 until the root opens. The root's line defaults to 1 for a header problem when
    // no root was read.
    int m_profundidade = 0, m_linhaRaiz = 1;
    QStringList m_abertos;
    Campos m_cabecalho;
    QHash<QString, int> m_linhasCabecalho;
    Trabalhador m_empenho{0, {}};
    QList<Trabalhador> m_trabalhadores;
};

// The rows of the import, one per commitment and person, amounts summed in file order.
struct Soma {
    int pkemp;
    QString doc, nome;
    Decimal valor;
    int empresa;
};

// Returns the first column of the first row narrowed to int, or nullopt when there is no row or
// the value is NULL.
std::optional<int> inteiroDaConsulta(ConexaoFirebird &conexao, const QString &sql, const Valores &parametros)
{
    const ClientDataSet r = ClientDataSet::consultar(conexao, sql, parametros);
    if (r.vazio() || r.campo(0).nulo())
        return std::nullopt;
    return static_cast<int>(r.campo(0).comoInteiro());
}

// The rows to write, or the problems that stop the import.
std::vector<Soma> somar(ConexaoFirebird &conexao, const ArquivoFolha &arquivo, ResultadoFolha &r)
{
    std::vector<Soma> somas;
    // Maps each (commitment, CPF) to its index in somas. Equal keys merge while the records keep
    // the order in which they were first seen.
    std::map<std::pair<int, QString>, size_t> posicao;
    for (const LinhaFolha &l : arquivo.linhas) {
        // Rows with no commitment assigned are counted as ignored, not as problems.
        if (!l.importar || !l.pkemp) {
            ++r.ignoradas;
            continue;
        }
        // A missing commitment is reported, but the row goes on to the ficha check, so one pass
        // lists every problem. importarFolha discards the sums whenever any problem was found.
        if (!inteiroDaConsulta(conexao, QStringLiteral("SELECT A.PKEMP FROM DESPES A WHERE A.PKEMP = ?"), {*l.pkemp}))
            r.problemas.append(ProblemaFolha{l.linhaArquivo, QStringLiteral("o empenho de código %1 não existe").arg(*l.pkemp)});
        const auto empresa =
            inteiroDaConsulta(conexao, QStringLiteral("SELECT EMPRESA FROM DESDIS WHERE FICHA = ?"), {l.ficha});
        // A row whose ficha has no allocation is skipped, since its record would have no entity.
        if (!empresa) {
            r.problemas.append(ProblemaFolha{l.linhaArquivo, QStringLiteral("a ficha %1 não existe (sem ela o registro fica sem empresa)")
                                                    .arg(l.ficha)});
            continue;
        }
        const auto chave = std::make_pair(*l.pkemp, l.cpf);
        // Example: two lines for commitment 10 and the same CPF, with 100 and 50, give one record
        // of 150. The name and entity come from the first line.
        if (const auto i = posicao.find(chave); i != posicao.end()) {
            somas[i->second].valor += l.valorBruto;
            continue;
        }
        posicao.emplace(chave, somas.size());
        somas.push_back({*l.pkemp, l.cpf, l.nome, l.valorBruto, *empresa});
    }
    return somas;
}

void gravarSoma(ConexaoFirebird &conexao, const ArquivoFolha &arquivo, const Soma &s, ResultadoFolha &r)
{
    // Existence is checked per commitment and document. The DELETE before this has removed rows of
    // the same file, so a match here belongs to another import: the UPDATE adds to its amount (200
    // stored plus 150 gives 350) and moves it to this file's month, year and id.
    const bool existe = !ClientDataSet::consultar(conexao, QStringLiteral("SELECT A.PKEMP FROM DESPES_SERVPUB A "
                                                                          "WHERE A.PKEMP = ? AND A.DOC = ?"),
                                                  {s.pkemp, s.doc})
                             .vazio();
    // One parameter list serves both statements, because the UPDATE's SET and WHERE order matches
    // the INSERT's column order. The entity fills both EMPRESA and EMPRESA_ORIG.
    const Valores valores{s.empresa, s.empresa, s.nome, arquivo.mes, arquivo.ano, arquivo.ctrlId, s.valor, s.pkemp, s.doc};
    if (existe) {
        conexao.executar(QStringLiteral("UPDATE DESPES_SERVPUB SET EMPRESA = ?, EMPRESA_ORIG = ?, NOME = ?, MES = ?, "
                                        "ANO = ?, FOLHA_CTRL_ID = ?, VALORBRUTO = COALESCE(VALORBRUTO, 0) + ? "
                                        "WHERE PKEMP = ? AND DOC = ?"),
                         valores);
        ++r.atualizadas;
    } else {
        conexao.executar(QStringLiteral("INSERT INTO DESPES_SERVPUB (EMPRESA, EMPRESA_ORIG, NOME, MES, ANO, FOLHA_CTRL_ID, "
                                        "VALORBRUTO, PKEMP, DOC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         valores);
        ++r.incluidas;
    }
    // A person is added to PR_PESSOAAM only when the document is not there yet, so each new CPF is
    // counted in pessoas once.
    if (ClientDataSet::consultar(conexao, QStringLiteral("SELECT DOC FROM PR_PESSOAAM WHERE DOC = ?"), {s.doc}).vazio()) {
        conexao.executar(QStringLiteral("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, FOLHA_INCORP) VALUES (2, ?, ?, 'S')"),
                         {s.doc, s.nome});
        ++r.pessoas;
    }
}

}  // namespace

ArquivoFolha lerTextoFolha(const QByteArray &xml)
{
    ArquivoFolha arquivo;
    QXmlStreamReader leitor(xml);
    LeitorFolha(arquivo).ler(leitor);
    return arquivo;
}

ArquivoFolha lerArquivoFolha(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        ArquivoFolha arquivo;
        arquivo.problemas.append(
            {0, QStringLiteral("Arquivo de importação não foi encontrado no caminho \"%1\"!").arg(caminho)});
        return arquivo;
    }
    return lerTextoFolha(f.readAll());
}

bool nomeDeArquivoFolha(const QString &caminho)
{
    // Both tests ignore case, and "KOR" may appear anywhere in the path, folders included.
    return caminho.toUpper().contains(QLatin1String("KOR")) && caminho.toUpper().endsWith(QLatin1String(".XML"));
}

// Looks up the commitment by number and assigns it to every row whose ficha matches, or to every
// row when no ficha is given. Rows that were already assigned are overwritten. When no commitment
// has that number, the rows are left untouched and the result is false.
bool atribuirEmpenho(QList<LinhaFolha> &linhas, ConexaoFirebird &conexao, int nempg, std::optional<int> ficha)
{
    const auto pkemp = inteiroDaConsulta(conexao, QStringLiteral("SELECT A.PKEMP FROM DESPES A WHERE A.NEMPG = ?"), {nempg});
    if (!pkemp)
        return false;
    for (LinhaFolha &l : linhas) {
        if (ficha && l.ficha != *ficha)
            continue;
        l.pkemp = *pkemp;
        l.nempg = nempg;
        l.importar = true;
    }
    return true;
}

ResultadoFolha importarFolha(ConexaoFirebird &conexao, const ArquivoFolha &arquivo)
{
    ResultadoFolha r;
    // Problems from reading stop the import before any database access.
    r.problemas = arquivo.problemas;
    if (!r.problemas.isEmpty())
        return r;
    try {
        Transacao transacao(conexao);
        const std::vector<Soma> somas = somar(conexao, arquivo, r);
        // Returning here happens before any write, so nothing of this import reaches the tables.
        if (!r.problemas.isEmpty())
            return r;
        // An earlier import of this same file is replaced, not added to.
        r.substituidas = static_cast<int>(conexao.executar(
            QStringLiteral("DELETE FROM DESPES_SERVPUB WHERE FOLHA_CTRL_ID = ? AND MES = ? AND ANO = ?"),
            {arquivo.ctrlId, arquivo.mes, arquivo.ano}));
        for (const Soma &s : somas)
            gravarSoma(conexao, arquivo, s, r);
        // The delete and all the writes become permanent together, only here.
        transacao.confirmar();
        r.concluida = true;
    } catch (const Erro &erro) {
        // On a database error the result is rebuilt from scratch, carrying the ignored count and
        // the error message. concluida stays false.
        r = ResultadoFolha{false, 0, 0, 0, 0, r.ignoradas, {}, erro.mensagem()};
    }
    return r;
}

QStringList textoProblemas(const QList<ProblemaFolha> &problemas)
{
    QStringList r;
    for (const ProblemaFolha &p : problemas)
        r << (p.linha > 0 ? QStringLiteral("Linha %1: %2").arg(p.linha).arg(p.motivo) : p.motivo);
    return r;
}
