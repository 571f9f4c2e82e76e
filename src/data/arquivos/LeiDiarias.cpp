/*
 * Implements the daily-allowance laws file in leidiarias. One fixed list of eight field
 * definitions is used both to create an empty list and to check a file that was read. Two fixed
 * option lists supply the "code - name" type columns, and small helpers split those texts.
 * carregar reads into a separate dataset and moves it into lista only after the file exists,
 * loads, and has every field. On any failure, danificado throws Erro naming the file, and lista
 * keeps what it had.
 */
#include "data/arquivos/LeiDiarias.h"

#include "core/Erro.h"
#include "core/config/CaminhoDB.h"
#include "data/dataset/ClientDataSet.h"

#include <QFileInfo>

namespace leidiarias {

namespace {

const std::vector<DefinicaoCampo> &campos()
{
    // A function-local static, built once on the first call and shared by criar and carregar.
    static const std::vector<DefinicaoCampo> c{
        {QStringLiteral("Lei"), TipoCampo::Texto, 10},
        {QStringLiteral("AnoLei"), TipoCampo::Texto, 4},
        {QStringLiteral("Data"), TipoCampo::DataHora},
        {QStringLiteral("DataPubLei"), TipoCampo::DataHora},
        {QStringLiteral("NumeroAto"), TipoCampo::Texto, 10},
        {QStringLiteral("AnoAto"), TipoCampo::Texto, 4},
        {QStringLiteral("TipoDocumento"), TipoCampo::Texto, 60},
        {QStringLiteral("TipoLei"), TipoCampo::Texto, 50},
    };
    return c;
}

[[noreturn]] void danificado(const QString &arquivo, const QString &motivo)
{
    // The message gives the absolute path of the file, so the user can find it whatever relative
    // path was passed.
    throw Erro(QStringLiteral("O arquivo de Lei de Diárias %1 está danificado e não foi lido: %2\r"
                              "Corrija ou apague o arquivo e informe as leis de novo no Cadastro de Lei de Diárias.")
                   .arg(QFileInfo(arquivo).absoluteFilePath(), motivo));
}

} // namespace

const QStringList &tiposDocumento()
{
    // Each option is stored as a one-digit code, " - ", and a name. codigoTipo and nomeTipo depend
    // on that shape.
    static const QStringList t{QStringLiteral("1 - Lei Ordinária"), QStringLiteral("3 - Decreto"),
                               QStringLiteral("4 - Ato de Consórcio"), QStringLiteral("5 - Resolução"),
                               QStringLiteral("6 - Portaria")};
    return t;
}

const QStringList &tiposLei()
{
    static const QStringList t{QStringLiteral("1 - Autorização de Diária"), QStringLiteral("2 - Concessão de Diária")};
    return t;
}

QString caminho()
{
    return CaminhoDB(QStringLiteral("D")) + nomeArquivo;
}

void criar(ClientDataSet &lista)
{
    // The dataset is closed first, so old rows and fields do not survive into the new empty list.
    lista.fechar();
    lista.criar(campos());
}

void carregar(ClientDataSet &lista, const QString &arquivo)
{
    // A missing file is reported as damaged instead of being read as an empty list.
    if (!QFileInfo::exists(arquivo))
        danificado(arquivo, QStringLiteral("o arquivo não existe."));
    ClientDataSet lido;
    try {
        lido.carregarXml(arquivo);
    } catch (const Erro &e) {
        // An Erro from loading is rethrown with the file name and its message; other exception
        // types pass through unchanged.
        danificado(arquivo, e.mensagem());
    }
    // Fields are found case-insensitively through indiceCampo. Extra fields in the file are
    // accepted; only missing ones are refused.
    for (const DefinicaoCampo &d : campos())
        if (lido.indiceCampo(d.nome) < 0)
            danificado(arquivo, QStringLiteral("falta o campo %1.").arg(d.nome));
    lista = std::move(lido);
}

void salvar(ClientDataSet &lista, const QString &arquivo)
{
    lista.salvarXml(arquivo);
}

int codigoTipo(const QString &tipoDocumento)
{
    // The code is the first character after trimming. "3 - Decreto" gives 3, and a text starting
    // with no digit gives 0, which toInt returns on failure.
    return tipoDocumento.trimmed().left(1).toInt();
}

QString nomeTipo(const QString &tipoDocumento)
{
    // The name starts after "N - " (four characters): "3 - Decreto" gives "Decreto".
    return tipoDocumento.mid(4, 50).trimmed();
}

QString recusaDoTipo(const QString &tipoLei, const QString &tipoDocumento)
{
    // A grant ("2…") with document type "1…" is refused. Leading spaces are ignored in both texts.
    if (tipoLei.trimmed().startsWith(QLatin1Char('2')) && tipoDocumento.trimmed().startsWith(QLatin1Char('1')))
        return QStringLiteral("O ato de concessão de Diária não pode existir com o Tipo de Documento igual a 1");
    return {};
}

} // namespace leidiarias
