/*
 * Runs one DescricaoGrade over a ClientDataSet (m_dados): abrir reads the rows, appends the
 * computed columns, restores the sort order and applies the in-memory filters. Edits come through
 * definir, alternarMarca and marcarTodas, which all end in aplicar. aplicar either keeps the
 * change in the dataset or, with ACadaLinha, saves it at once through gravar. gravar sends the
 * pending changes to the description's table, found by its key fields. On a refusal it keeps every
 * change and names the row; on success it re-reads the rows and returns to the same row number.
 * texto reads rows by number without moving the cursor, but definir, alerta, detalhe and
 * nomeDaLinha move the dataset's current row.
 */
#include "maintenance/grade/GradeManutencao.h"

#include "core/Erro.h"
#include "data/dataset/Like.h"
#include "data/erros/TrataErros.h"
#include "data/firebird/ErroFirebird.h"

#include <QStringList>

namespace {

// Turns the typed text into a LIKE pattern for the three LIKE modes: ComecaCom with "12" gives
// "12%". passaFiltro handles Igual and the bounds itself, so they never reach this function.
QString padraoLike(ModoFiltro modo, const QString &digitado)
{
    switch (modo) {
    case ModoFiltro::Contem: return QLatin1Char('%') + digitado + QLatin1Char('%');
    case ModoFiltro::ComecaCom: return digitado + QLatin1Char('%');
    case ModoFiltro::TerminaCom: return QLatin1Char('%') + digitado;
    default: return digitado;
    }
}

// A bound of a NoMinimo / NoMaximo filter: a whole number other than 0, or nothing.
std::optional<qint64> limite(const QString &digitado)
{
    bool ok = false;
    const qint64 n = digitado.toLongLong(&ok);
    // "abc" or "0" gives nothing, so the filter adds no condition; "-5" gives -5.
    return ok && n != 0 ? std::optional<qint64>(n) : std::nullopt;
}

// An empty `linha` means the refused row could not be found again, so the message names no row.
QString mensagemDeFalha(const QString &linha, const QString &motivo)
{
    const QString qual = linha.isEmpty() ? QStringLiteral("uma das linhas alteradas")
                                         : QStringLiteral("a linha ") + linha;
    return QStringLiteral("As alterações não foram gravadas: o banco de dados recusou %1.\n\n%2\n\n"
                          "Nenhuma alteração foi gravada. Elas continuam na grade: corrija a linha e "
                          "salve de novo, ou cancele as alterações.")
        .arg(qual, motivo);
}

}  // namespace

bool passaFiltro(const FiltroGrade &filtro, const QString &valor, const QString &digitado)
{
    // An empty filter value accepts every row.
    if (digitado.isEmpty())
        return true;
    const Qt::CaseSensitivity caixa = filtro.semDiferenciarCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
    switch (filtro.modo) {
    case ModoFiltro::Igual:
        return valor.compare(digitado, caixa) == 0;
    case ModoFiltro::NoMinimo:
    case ModoFiltro::NoMaximo: {
        const auto n = limite(digitado);
        if (!n)
            return true;
        bool ok = false;
        const qint64 v = valor.toLongLong(&ok);
        // A value that is not a whole number fails a bound filter: with NoMinimo "100", "250"
        // passes, while "99" and "abc" fail.
        return ok && (filtro.modo == ModoFiltro::NoMinimo ? v >= *n : v <= *n);
    }
    default:
        return correspondeLike(valor, padraoLike(filtro.modo, digitado), caixa);
    }
}

void aplicarFiltros(ClientDataSet &dados, const QList<FiltroGrade> &filtros, const ValoresFiltro &valores)
{
    struct Condicao {
        FiltroGrade filtro;
        int campo;
        QString digitado;
    };
    std::vector<Condicao> condicoes;
    for (const FiltroGrade &f : filtros) {
        // A masked value is not trimmed, because its blank positions already became "_" wildcards.
        const QString digitado = f.mascara.isEmpty() ? valores.value(f.nome).trimmed()
                                                     : textoDaMascara(f.mascara, valores.value(f.nome));
        if (!digitado.isEmpty())
            condicoes.push_back({f, dados.indiceCampo(f.campo), digitado});
    }
    // When every field is empty, the previous filter is removed and all rows show again.
    if (condicoes.empty()) {
        dados.removerFiltro();
        return;
    }
    // The conditions are copied into the predicate, so it does not depend on the filters list or
    // the values outliving this call.
    dados.definirFiltro([condicoes](const ClientDataSet &linha) {
        for (const Condicao &c : condicoes) {
            const QString valor = c.campo >= 0 ? linha.campo(c.campo).comoTexto() : QString();
            if (!passaFiltro(c.filtro, valor, c.digitado))
                return false;
        }
        return true;
    });
}

QList<OpcaoFiltro> opcoesDoFiltro(ConexaoFirebird &conexao, const FiltroGrade &filtro)
{
    // Fixed choices come first; each row of the query's first column is then added with the same
    // text as caption and value.
    QList<OpcaoFiltro> r = filtro.opcoes;
    if (filtro.opcoesSql.isEmpty())
        return r;
    ClientDataSet lidas = ClientDataSet::consultar(conexao, filtro.opcoesSql);
    for (lidas.primeiro(); !lidas.eof(); lidas.proximo()) {
        const QString valor = lidas.campo(0).comoTexto();
        r.append({valor, valor});
    }
    return r;
}

// Builds a LIKE pattern from a masked edit. Mask literals are copied, and typed characters at
// literal positions are ignored. Example: mask "9.9.99" with typed "1.2. 3" gives "1.2._3", where
// "_" matches any one character.
QString textoDaMascara(const QString &mascara, const QString &digitado)
{
    QString r;
    bool preenchido = false;
    for (int i = 0; i < mascara.size(); ++i) {
        const QChar m = mascara.at(i);
        const QChar c = i < digitado.size() ? digitado.at(i) : QLatin1Char(' ');
        const bool posicao = m == QLatin1Char('9') || m == QLatin1Char('0') || m == QLatin1Char('A')
                             || m == QLatin1Char('a') || m == QLatin1Char('N') || m == QLatin1Char('n');
        if (!posicao) {
            r += m;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('_')) {
            r += QLatin1Char('_');
        } else {
            r += c;
            preenchido = true;
        }
    }
    // A mask with no position filled gives an empty text, which adds no condition.
    return preenchido ? r : QString();
}

QString completarZeros(const FiltroGrade &filtro, const QString &texto)
{
    bool numero = false;
    const int n = texto.toInt(&numero);
    // The text is left as typed when casasZero is 0, the text is not a number, or it is negative.
    // "7" with casasZero 3 gives "007"; a longer number such as "12345" is not cut.
    if (filtro.casasZero <= 0 || !numero || n < 0)
        return texto;
    return QString::number(n).rightJustified(filtro.casasZero, QLatin1Char('0'));
}

QString textoDoValor(TipoColuna tipo, const Valor &valor)
{
    // Only non-null Dinheiro values get two decimals with "," and "." separators; a null goes
    // through comoTexto like any other value.
    if (tipo == TipoColuna::Dinheiro && !valor.ehNulo())
        return valor.comoDecimal().textoFixo(2, QLatin1Char(','), QLatin1Char('.'));
    return valor.comoTexto();
}

GradeManutencao::GradeManutencao(const DescricaoGrade &descricao, ConexaoFirebird &conexao)
    : m_descricao(descricao), m_conexao(conexao), m_colunas(descricao.colunas)
{
}

void GradeManutencao::abrir()
{
    // The sort order is taken before lerLinhas replaces the dataset, so a re-read keeps the user's
    // order. The first open uses the description's `ordem`.
    const QString indice = m_dados.ativo() ? m_dados.indice() : m_descricao.ordem;
    lerLinhas();
    if (!indice.isEmpty())
        m_dados.definirIndice(indice);
    aplicarFiltros(m_dados, m_descricao.filtros, m_filtro);
    m_dados.primeiro();
}

void GradeManutencao::lerLinhas()
{
    // m_preparada makes aoAbrir run only on the first read of this object.
    if (m_descricao.aoAbrir && !m_preparada)
        m_descricao.aoAbrir();
    m_preparada = true;
    // A fresh dataset drops the previous rows together with any unsaved changes.
    m_dados = ClientDataSet();
    m_dados.abrir(m_conexao, m_descricao.sql, m_descricao.parametros ? m_descricao.parametros() : Valores{});
    if (!m_descricao.calculados.isEmpty())
        acrescentarCalculados();
    if (m_descricao.colunas.isEmpty())
        m_colunas = colunasDeTodosOsCampos();
}

QList<ColunaGrade> GradeManutencao::colunasDeTodosOsCampos() const
{
    QList<ColunaGrade> r;
    const bool todas = m_descricao.editaveis.contains(QStringLiteral("*"));
    for (const DefinicaoCampo &d : m_dados.definicoes())
        r.append({d.nome, d.nome, todas || m_descricao.editaveis.contains(d.nome, Qt::CaseInsensitive)});
    return r;
}

// The rows read, with the computed columns after the others; the definitions keep the table
// each column came from, so the changes still go to the right table and columns.
void GradeManutencao::acrescentarCalculados()
{
    ClientDataSet lidos = std::move(m_dados);
    std::vector<DefinicaoCampo> definicoes = lidos.definicoes();
    for (const CampoCalculado &c : m_descricao.calculados)
        definicoes.push_back(c.definicao);
    m_dados = ClientDataSet();
    m_dados.criar(definicoes);
    for (lidos.primeiro(); !lidos.eof(); lidos.proximo()) {
        Valores valores;
        for (int i = 0; i < lidos.quantidadeCampos(); ++i)
            valores.push_back(lidos.campo(i).valor());
        for (const CampoCalculado &c : m_descricao.calculados)
            valores.push_back(c.calcular(lidos));
        m_dados.acrescentarLinha(valores);
    }
    // The rows appended here are accepted as the read state before the grid is used.
    m_dados.confirmarAlteracoes();
}

void GradeManutencao::irPara(int linha)
{
    // Skips the move when the cursor is already on that row (row numbers start at 1).
    if (m_dados.numeroRegistro() != linha)
        m_dados.irPara(linha);
}

QString GradeManutencao::texto(int linha, const QString &campo) const
{
    const int indice = m_dados.indiceCampo(campo);
    // An unknown field or a row outside 1..linhas() gives an empty text.
    if (indice < 0 || linha < 1 || linha > linhas())
        return {};
    const Valor valor = m_dados.valorEm(linha, indice);
    const ColunaGrade *c = coluna(campo);
    return textoDoValor(c ? c->tipo : TipoColuna::Texto, valor);
}

void GradeManutencao::filtrar(const ValoresFiltro &valores)
{
    m_filtro = valores;
    // The values are kept even before the first read, so abrir applies them later.
    if (!m_dados.ativo())
        return;
    aplicarFiltros(m_dados, m_descricao.filtros, m_filtro);
    m_dados.primeiro();
}

void GradeManutencao::ordenarPor(const QString &campo)
{
    m_dados.definirIndice(campo);
    m_dados.primeiro();
}

const ColunaGrade *GradeManutencao::coluna(const QString &campo) const
{
    for (const ColunaGrade &c : m_colunas)
        if (c.campo.compare(campo, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

bool GradeManutencao::definir(int linha, const QString &campo, const QString &texto)
{
    const ColunaGrade *c = coluna(campo);
    // Marca columns are refused here because they change only through alternarMarca.
    if (!c || !c->editavel || c->tipo == TipoColuna::Marca)
        return false;
    irPara(linha);
    // Text longer than tamanhoMaximo is cut before any check, not refused.
    QString valor = c->tamanhoMaximo > 0 ? texto.left(c->tamanhoMaximo) : texto;
    // An unchanged value is accepted without running checks or saving.
    if (m_dados.campo(campo).comoTexto() == valor)
        return true;
    // Checks run while the dataset still holds the old value; the first refusal is shown and stops
    // the edit.
    for (auto v = m_descricao.verificacoes.cbegin(); v != m_descricao.verificacoes.cend(); ++v) {
        if (v.key().compare(campo, Qt::CaseInsensitive) != 0)
            continue;
        if (const auto recusa = v.value()(m_conexao, m_dados, valor)) {
            interacao().mensagem(recusa->titulo, recusa->texto, recusa->icone);
            return false;
        }
    }
    // Adjustments run only on a value that passed every check.
    for (auto a = m_descricao.ajustes.cbegin(); a != m_descricao.ajustes.cend(); ++a)
        if (a.key().compare(campo, Qt::CaseInsensitive) == 0)
            valor = a.value()(valor);
    // Compared again because an adjustment can give back the stored value: "3" becomes "03" when
    // "03" is already there.
    if (m_dados.campo(campo).comoTexto() == valor)
        return true;
    return aplicar(campo, valor);
}

bool GradeManutencao::aplicar(const QString &campo, const QString &texto)
{
    m_dados.editar();
    try {
        // An empty text is stored as null, not as an empty string.
        m_dados.campo(campo).definir(texto.isEmpty() ? Valor() : Valor(texto));
        m_dados.gravar();
    } catch (const Erro &) {
        // A value the field cannot take is dropped from the row, and the user is told the column's
        // title.
        m_dados.cancelar();
        const ColunaGrade *c = coluna(campo);
        interacao().mensagem(QStringLiteral("Aviso"),
                             QStringLiteral("\"%1\" não é um valor válido para a coluna \"%2\".")
                                 .arg(texto, c ? c->titulo.trimmed() : campo),
                             Icone::Aviso);
        return false;
    }
    // With ACadaLinha the change is saved at once, so the result is whether the database took it.
    if (m_descricao.gravacao == Gravacao::ACadaLinha)
        return gravar().ok;
    return true;
}

bool GradeManutencao::alternarMarca(int linha, const QString &campo)
{
    const ColunaGrade *c = coluna(campo);
    if (!c || c->tipo != TipoColuna::Marca || !c->editavel)
        return false;
    irPara(linha);
    // Any value other than "S", including null, becomes "S".
    return aplicar(campo, m_dados.campo(campo).comoTexto() == QLatin1String("S") ? QStringLiteral("N")
                                                                                   : QStringLiteral("S"));
}

int GradeManutencao::marcarTodas(const QString &campo, bool marcar)
{
    if (linhas() == 0)
        return 0;
    // Nothing changes unless the user confirms; the count returned is only of rows actually
    // changed.
    if (!interacao().perguntaSimNao(QStringLiteral("IMPORTANTE"),
                                    QStringLiteral("Você está prestes a modificar a condição de envio dos registros "
                                                   "para o SIM AM\rDeseja realmente executar o procedimento?"),
                                    Icone::Pergunta))
        return 0;
    const QString valor = marcar ? QStringLiteral("S") : QStringLiteral("N");
    Aguarde aguarde(QStringLiteral("Aguarde!"), QStringLiteral("Marcando/Desmarcando Registros."), linhas());
    int alteradas = 0;
    for (int linha = 1; linha <= linhas(); ++linha) {
        irPara(linha);
        // Rows already holding the value are skipped, so they neither count nor save.
        if (m_dados.campo(campo).comoTexto() != valor && aplicar(campo, valor))
            ++alteradas;
        aguarde.avancar();
    }
    return alteradas;
}

QString GradeManutencao::camposChave() const
{
    // "*" expands to every field whose source table is the description's table.
    if (m_descricao.chave != QLatin1String("*"))
        return m_descricao.chave;
    QStringList campos;
    for (const DefinicaoCampo &d : m_dados.definicoes())
        if (d.tabelaOrigem.compare(m_descricao.tabela, Qt::CaseInsensitive) == 0)
            campos << d.nome;
    return campos.join(QLatin1Char(';'));
}

ResultadoGravacao GradeManutencao::gravar()
{
    if (!temAlteracoes())
        return {};
    // The count is taken before the save, because abrir later replaces the dataset.
    const int alteradas = m_dados.quantidadeAlteracoes();
    // The row number is kept so the cursor can return to it after the re-read.
    const int atual = m_dados.numeroRegistro();
    int recusada = -1;
    QString motivo;
    OpcoesAplicacao opcoes;
    opcoes.tabela = m_descricao.tabela;
    opcoes.camposChave = camposChave();
    opcoes.limiteErros = 0;  // the first refusal undoes the whole save
    // Records the bookmark and message of the refused row, for naming it after the save fails.
    opcoes.aoFalharNaLinha = [&](const ErroFirebird &erro, int marcador) {
        recusada = marcador;
        motivo = erro.mensagem();
    };
    try {
        // A positive result means a row was refused. The changes stay in the grid and the message
        // names that row when its bookmark is found.
        if (m_dados.aplicarAlteracoes(m_conexao, opcoes) > 0)
            return falhou(m_dados.irParaMarcador(recusada) ? nomeDaLinha(m_dados.numeroRegistro()) : QString(), motivo);
    } catch (const Erro &erro) {
        return falhou(QString(), erro.mensagem());
    }
    // A successful save re-reads the rows so the grid shows what the database holds.
    abrir();
    // The saved row number is used only while it still fits the rows read.
    if (atual >= 1 && atual <= linhas())
        m_dados.irPara(atual);
    return {true, alteradas};
}

ResultadoGravacao GradeManutencao::falhou(const QString &linha, const QString &motivo)
{
    interacao().mensagem(QStringLiteral("Erro"), mensagemDeFalha(linha, motivo), Icone::Erro);
    // The reason is also passed to Tratar_Erro, in addition to the message the user sees.
    Tratar_Erro(motivo);
    return {false, 0, linha, motivo};
}

void GradeManutencao::descartar()
{
    if (!m_dados.ativo())
        return;
    // An edit in progress is cancelled first, then all pending changes are dropped.
    if (m_dados.estado() == ClientDataSet::Estado::Editando || m_dados.estado() == ClientDataSet::Estado::Inserindo)
        m_dados.cancelar();
    m_dados.cancelarAlteracoes();
}

bool GradeManutencao::alerta(int linha)
{
    if (!m_descricao.alerta || linha < 1 || linha > linhas())
        return false;
    // The check sees the dataset standing on that row, which leaves the cursor there.
    irPara(linha);
    return m_descricao.alerta(m_dados);
}

QString GradeManutencao::detalhe(int linha)
{
    if (!m_descricao.detalhe || linha < 1 || linha > linhas())
        return {};
    // Moves the cursor to that row like alerta, because the callback reads the dataset's current
    // row.
    irPara(linha);
    return m_descricao.detalhe(m_conexao, m_dados);
}

QString GradeManutencao::nomeDaLinha(int linha)
{
    irPara(linha);
    const QString campos = m_descricao.identificacao.isEmpty() ? camposChave() : m_descricao.identificacao;
    QStringList partes;
    // Each field appears as its column title and value: fields "ORDPG;CONTA" shown as "Ordem",
    // "Conta" give "Ordem 12, Conta 3".
    for (const QString &campo : campos.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const ColunaGrade *c = coluna(campo);
        partes << (c ? c->titulo.trimmed() : campo) + QLatin1Char(' ') + m_dados.campo(campo).comoTexto();
    }
    return partes.join(QStringLiteral(", "));
}
