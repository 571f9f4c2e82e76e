// Per-record checks of the procurement, contract, public works, asset and vehicle layouts.
#include "data/format/Funcoes.h"
#include "data/modulo/TDM.h"
#include "validation/checks/registro/BuscaCadastro.h"
#include "validation/checks/registro/RegrasRegistro.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

namespace TMSG {

namespace {

// These remedies are shared by several layouts below. Each names the screen to fix and puts the
// row's key columns in braces.
const char *const remedioLicitacao = "MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES \r(LICITAÇÃO Nº {NUMPRO}/{ANO} MODALIDADE {MODALI})";
const char *const remedioPublicacao =
    "MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES - PUBLICAÇÕES \r(LICITAÇÃO Nº {NUMPRO}/{ANO} MODALIDADE {MODALI})";
const char *const remedioContrato = "MÓDULO CONTAS - CADASTRO DE CONTRATOS\r (CONTRATO Nº {CODIGO})";
const char *const remedioAditivo = "MÓDULO CONTAS - CADASTRO DE CONTRATOS - ADITAMENTOS\r (CONTRATO Nº {CODIGO})";
const char *const remedioObra = "MÓDULO CONTAS - CADASTRO DE OBRAS \r (OBRA Nº {SEQUENCIAL})";
const char *const remedioBemTerceiro = "MÓDULO PATRIMÔNIO - CADASTRO DE BENS \r (BEM Nº {SEQ_TCE} FORNECEDOR: {NOME})";
const char *const remedioVeiculo = "MÓDULO FROTAS - CADASTRO DE VEÍCULOS \r (PLACA: {PLACA})";

// The creditor is in the persons registry under its document kind and number.
Condicao pessoaInexistente(const char *tipoDocumento, const char *documento)
{
    // The column names become QStrings once, when the condition is built, and are captured by
    // value. The lookup in CdsPessoa runs for each row.
    return Condicao([tipo = QString::fromLatin1(tipoDocumento), doc = QString::fromLatin1(documento)](const Registro &r) {
        return !buscarNoCadastro(DM().CdsPessoa, QStringLiteral("TIPODOC;DOC"), {r.aparado(tipo), r.aparado(doc)});
    });
}

// The key fields of the grouping dataset, in the same order as the parts built in
// combinacaoSemAgrupamento. localizar pairs fields and values by position.
const QString camposAgrupamento = QStringLiteral("idTipoNaturezaBem;idTipoCategoriaBem;idTipoDetalhamentoBem;idTipoUtilizacaoBem");

// The asset's nature, category (the writer's, from its account), detail and use make no
// combination of the court's grouping table. A part that is not a number matches nothing.
Condicao combinacaoSemAgrupamento()
{
    return Condicao([](const Registro &r) {
        // The second part is not a column but the record's argumento, which carries the category
        // that Bem_MSG passes to aplicar.
        const QStringList partes = {r.aparado(QStringLiteral("TIPO_NATUR")), r.argumento.trimmed(),
                                    r.aparado(QStringLiteral("TIPO_DETALHE")), r.aparado(QStringLiteral("TIPO_UTIL"))};
        Valores chave;
        for (const QString &parte : partes) {
            // A part that is empty, or that peganumero returns changed, ends the test at once and
            // flags the row without any search.
            if (parte.isEmpty() || peganumero(parte) != parte)
                return true;
            chave.push_back(parte);
        }
        ClientDataSet &agrupamentos = DM().CdsAgrupamentoBem_XML;
        // If the grouping dataset is inactive, every row whose parts pass is flagged, since no
        // search can be made. Otherwise the row is flagged when no grouping row holds all four
        // values.
        return !agrupamentos.ativo() || !agrupamentos.localizar(camposAgrupamento, chave);
    });
}

QString descricaoAgrupamento(const Registro &r)
{
    // Built for each flagged row. The line number is the dataset's current record number. The
    // category is appended raw from argumento between the two filled templates, because it is no
    // column the templates could name.
    return QStringLiteral("A combinação entre (idTipoNaturezaBem, idTipoCategoriaBem, idTipoDetalhamentoBem e "
                          "idTipoUtilizacaoBem) \rdeclarada na linha ")
           + QString::number(r.dataset.numeroRegistro())
           + QStringLiteral(" da tabela (Bem) não pode ser diferente das possibilidades existentes ")
           + QStringLiteral("na tabela (TipoAgrupamentoBem).")
           + preencherModelo(QStringLiteral("\rNatureza: {TIPO_NATUR} Categoria: "), r) + r.argumento
           + preencherModelo(QStringLiteral(" Detalhamento: {TIPO_DETALHE} Utilização: {TIPO_UTIL} Conta PCASP: {CONTA_PCASP}"), r);
}

} // namespace

bool LicitacaoXFuncionalProgramatica_MSG(ClientDataSet &cds)
{
    // A procurement whose FICHA is empty has no linked budget sheet and is reported.
    static const VerificacaoRegistro v{QStringLiteral("LicitacaoXFuncionalProgramatica"), {
        {vazio("FICHA"), "Licitação sem ficha vinculada.", remedioLicitacao},
    }};
    return aplicar(v, cds);
}

bool Licitacao_MSG(ClientDataSet &cds)
{
    // NUM_PROCESSO is tested with zero rather than vazio. Execution is reported when
    // CLASSIF_OBJETO is "-1" or REGIME_EXEC is empty. The pair MODALI "6" with NATUREZA "3" is
    // always flagged, and so is a notice date later than the opening date.
    static const VerificacaoRegistro v{QStringLiteral("Licitacao"), {
        {zero("NUM_PROCESSO"), "Número do Processo Administrativo não informado", remedioLicitacao},
        {igual("CLASSIF_OBJETO", "-1") || vazio("REGIME_EXEC"), "Tipo de execução da obra não informado", remedioLicitacao},
        {igual("MODALI", "6") && igual("NATUREZA", "3"),
         "A combinação idModalidadeLicitação = 6 e idNaturezaLicitacao = 3 \rnão existe na tabela "
         "ModalidadeXNaturezaLicitacao.\r A licitação não é de registro de preço e o campo \"Chamamento Público\" "
         "éstá marcado.",
         remedioLicitacao},
        {posterior("DTEDITAL", "DTABERTURA"), "Data de Abertura é menor que a Data do Edital da Licitação.", remedioLicitacao},
    }};
    return aplicar(v, cds);
}

bool SituacaoLicitacao_MSG(ClientDataSet &cds)
{
    // MOTIVO is required only when SITUACAO is 2, 3, 4 or 5, so a row in any other situation
    // passes with an empty motive. The two opinion columns are tested separately.
    static const VerificacaoRegistro v{QStringLiteral("SituacaoLicitacao"), {
        {vazio("DTREAL"), "Data da realização não foi informado.", remedioLicitacao},
        {vazio("TIPODOC_PARECER"),
         "Responsável não informado ou o campo Tipo de Documento do Responsável (Parecer da Licitação) não foi "
         "informado.",
         remedioLicitacao},
        {vazio("DOC_PARECER"), "Campo Documento do Responsável (Parecer da Licitação) não foi informado.", remedioLicitacao},
        {umDe("SITUACAO", {"2", "3", "4", "5"}) && vazio("MOTIVO"),
         "Situação da Licitação é 2,3,4 ou 5, portanto, o motivo não pode ser vazio.", remedioLicitacao},
    }};
    return aplicar(v, cds);
}

bool MapaEditalLicitacao_MSG(ClientDataSet &cds)
{
    // The measure unit must be in MEDIDA_TCE; the remedy names the procurement and its item.
    static const VerificacaoRegistro v{QStringLiteral("MapaEditalLicitacao"), {
        {foraDaTabela("MEDIDA", MEDIDA_TCE),
         "ERRO 891: Tipo de unidade de medida não informado ou não existe na tabela padrão do TCE. ",
         "MÓDULO COMPRAS - CADASTRO DE MATERIAIS - UNIDADE DE MEDIDA \r(LICITAÇÃO Nº {NUMPRO}/{ANO} ITEM {ITEMLIC})"},
    }};
    return aplicar(v, cds);
}

bool PublicacaoEditalLicitacao_MSG(ClientDataSet &cds)
{
    // Three independent tests of the publication: the supplier's document kind, its number and the
    // publication date.
    static const VerificacaoRegistro v{QStringLiteral("PublicacaoEditalLicitacao"), {
        {vazio("TIPODOC"), "Fornecedor ou Tipo de Documento não foi informado.", remedioPublicacao},
        {vazio("CNPJCREDOR"), "CPF/CNPJ não informado.", remedioPublicacao},
        {vazio("DTPUB"), "A data de publicação do edital não pode ser vazia.", remedioPublicacao},
    }};
    return aplicar(v, cds);
}

bool PublicacaoEditalLicitacaoMural_MSG(ClientDataSet &cds)
{
    // The board publication file checks only the publication date, with the same remedy as the
    // notice.
    static const VerificacaoRegistro v{QStringLiteral("PublicacaoEditalLicitacaoMural"), {
        {vazio("DTPUB"), "A data de publicação do edital não pode ser vazia.", remedioPublicacao},
    }};
    return aplicar(v, cds);
}

bool QuadroSocietario_MSG(ClientDataSet &cds)
{
    static const char *const remedio =
        "MÓDULO CONTAS - CADASTRO DE FORNECEDOR - QUADRO SOCIETÁRIO \r(EMPRESA: {DOC_EMPRESA} SÓCIO: {DOC_SOCIO})";
    // The four registration columns of a partner are tested independently. Each missing one gives
    // its own message.
    static const VerificacaoRegistro v{
        QStringLiteral("QuadroSocietario"),
        {
            {vazio("CARGOSOCIO"), "CAMPO \"CARGO DO SÓCIO\" NÃO INFORMADO", remedio},
            {vazio("TIPOREGISTRO"), "CAMPO \"TIPO DE REGISTRO\" NÃO INFORMADO", remedio},
            {vazio("DT_JUNTACOMER"), "CAMPO \"DATA DO REGISTRO\" NÃO INFORMADO", remedio},
            {vazio("NUMREGISTRO"), "CAMPO \"NÚMERO DO REGISTRO\" NÃO INFORMADO", remedio},
        },
        // The partners are walked on the data module's CdsAux: its row is the line.
        [](const Registro &) { return DM().CdsAux.numeroRegistro(); },
    };
    return aplicar(v, cds);
}

bool Contrato_MSG(ClientDataSet &cds)
{
    // Runs the same two number tests as EmpenhoXContrato_MSG, under the same file name, plus a
    // REGEXE test. An empty number fails only the empty test, since it holds no slash.
    static const VerificacaoRegistro v{QStringLiteral("Contrato"), {
        {vazio("CONTRATONUM"), "O Número Detalhado do Contrato não pode ser vazio.", remedioContrato},
        {contem("CONTRATONUM", "/"), "O Número Detalhado do Contrato possui caracter inválido.", remedioContrato},
        {vazio("REGEXE"), "O campo Regime de Execução não foi informado.", remedioContrato},
    }};
    return aplicar(v, cds);
}

bool AditivoContrato_MSG(ClientDataSet &cds)
{
    static const VerificacaoRegistro v{QStringLiteral("AditivoContrato"), {
        {vazio("DOC_RESP"), "CPF do Assinante não informado.", remedioAditivo},
    }};
    return aplicar(v, cds);
}

bool ParteContrato_MSG(ClientDataSet &cds)
{
    // The party's document kind and number must be found together in CdsPessoa.
    static const VerificacaoRegistro v{QStringLiteral("ParteContrato"), {
        {pessoaInexistente("TIPODOC_RESP", "DOC_RESP"),
         "A combinação entre o Tipo e Número do Documento da Parte não existe na tabela de Pessoas",
         "MÓDULO Varquel - CADASTRO PESSOAAM\r (TIPO DOC.: {TIPODOC_RESP} CPF/CNPJ Nº: {DOC_RESP})"},
    }};
    return aplicar(v, cds);
}

bool PublicacaoContrato_MSG(ClientDataSet &cds)
{
    // Contracts and amendments share this test of CDORGAOOFICIAL, but each uses its own remedy.
    static const VerificacaoRegistro v{QStringLiteral("PublicacaoContrato"), {
        {vazio("CDORGAOOFICIAL"), "Contrato não possui o Órgão Oficial informado.", remedioContrato},
    }};
    return aplicar(v, cds);
}

bool PublicacaoAditivoContrato_MSG(ClientDataSet &cds)
{
    static const VerificacaoRegistro v{QStringLiteral("PublicacaoAditivoContrato"), {
        {vazio("CDORGAOOFICIAL"), "Aditivo de Contrato não possui o Órgão Oficial informado.", remedioAditivo},
    }};
    return aplicar(v, cds);
}

bool Acompanhamento_MSG(ClientDataSet &cds)
{
    // The works inspector's CPFRESP must be filled.
    static const VerificacaoRegistro v{QStringLiteral("Acompanhamento"), {
        {vazio("CPFRESP"), "CPF do fiscal não informado.", "MÓDULO CONTAS - CADASTRO DE OBRAS - FISCAIS \r (OBRA Nº {SEQUENCIAL})"},
    }};
    return aplicar(v, cds);
}

bool Medicao_MSG(ClientDataSet &cds)
{
    // What is reported is a TIPOACOMP equal to the literal "NINF", not an empty one.
    static const VerificacaoRegistro v{QStringLiteral("Medicao"), {
        {igual("TIPOACOMP", "NINF"), "Tipo de medição não informado.",
         "MÓDULO CONTAS - CADASTRO DE OBRAS - MEDIÇÕES \r (OBRA Nº {SEQUENCIAL})"},
    }};
    return aplicar(v, cds);
}

bool AssociacaoIntervencaoAnterior_MSG(ClientDataSet &cds)
{
    // The two columns of the earlier works are tested independently.
    static const VerificacaoRegistro v{QStringLiteral("AssociacaoIntervencaoAnterior"), {
        {vazio("INTERVENCAO_ANT"), "Número da intervenção da obra anterior a 2013 não informado.", remedioObra},
        {vazio("ANOINI"), "Data de Início da obra anterior a 2013 não informado.", remedioObra},
    }};
    return aplicar(v, cds);
}

bool Intervencao_MSG(ClientDataSet &cds)
{
    // Nine independent tests. DATA is tested with dataVazia, while the other eight columns use
    // vazio.
    static const VerificacaoRegistro v{QStringLiteral("Intervencao"), {
        {vazio("NOME"), "Descrição da obra não informado.", remedioObra},
        {vazio("OBJETO"), "Objeto da obra não informado.", remedioObra},
        {vazio("DIMENSAO"), "Quantidade da obra não informado.", remedioObra},
        {vazio("UNID"), "Unidade de Medida da obra não informado.", remedioObra},
        {vazio("PRAZO"), "Prazo da obra não informado.", remedioObra},
        {vazio("VALOR"), "Valor da obra não informado.", remedioObra},
        {vazio("REGIME"), "Regime de Execução da obra não informado.", remedioObra},
        {vazio("TIPOOBRA"), "Tipo da obra não informado.", remedioObra},
        {dataVazia("DATA"), "Data base da obra não informado.", remedioObra},
    }};
    return aplicar(v, cds);
}

namespace {

// Shared by the two third-party asset layouts. The rules are built once, and the file name comes
// from each caller.
bool fornecedorDoBem(const QString &arquivo, ClientDataSet &cds)
{
    static const std::vector<Regra> regras{
        {vazio("TIPODOC"), "Fornecedor ou Tipo de Documento não foi informado.", remedioBemTerceiro},
        {vazio("CNPJCREDOR"), "CPF/CNPJ não informado.", remedioBemTerceiro},
    };
    return aplicar({arquivo, regras}, cds);
}

} // namespace

bool PropriedadeBemTerceiro_MSG(ClientDataSet &cds)
{
    return fornecedorDoBem(QStringLiteral("PropriedadeBemTerceiro"), cds);
}

bool ImovelXMatricula_MSG(ClientDataSet &cds)
{
    return fornecedorDoBem(QStringLiteral("ImovelXMatricula"), cds);
}

bool BaixaPropriedadeBemTerceiro_MSG(ClientDataSet &cds)
{
    // A write-off movement must carry its MOTIVO.
    static const VerificacaoRegistro v{QStringLiteral("BaixaPropriedadeBemTerceiro"), {
        {vazio("MOTIVO"), "Tipo de motivo da baixa não informado no movimento de baixa do bem.",
         "MÓDULO PATRIMÔNIO - MOVIMENTAÇÃO DE BENS - BAIXA \r (BEM Nº {SEQ_TCE})"},
    }};
    return aplicar(v, cds);
}

bool LocalizacaoBemMovel_MSG(ClientDataSet &cds)
{
    // The sector's responsible CPF must be filled; the remedy names the asset by CDBEM.
    static const VerificacaoRegistro v{QStringLiteral("LocalizacaoBemMovel"), {
        {vazio("CPF"), "CPF do responsável não informado no cadastro de setor do bem.",
         "MÓDULO PATRIMÔNIO - CADASTRO DE SETORES \r (BEM Nº {CDBEM})"},
    }};
    return aplicar(v, cds);
}

bool Bem_MSG(ClientDataSet &cds, const QString &categoria)
{
    // The message is a Texto built from descricaoAgrupamento, so its text is made for each flagged
    // row rather than fixed.
    static const VerificacaoRegistro v{QStringLiteral("Bem"), {
        {combinacaoSemAgrupamento(), Texto(descricaoAgrupamento),
         "MÓDULO Varquel - RELACIONAMENTO DE TIPO DE BEM. \r(BEM Nº {SEQ_TCE})"},
    }};
    // categoria is passed to aplicar as the extra argument that the condition and the message read
    // as argumento.
    return aplicar(v, cds, categoria);
}

bool VeiculoEquipamento_MSG(ClientDataSet &cds)
{
    // Three independent tests of a vehicle's identifiers, all using the plate remedy.
    static const VerificacaoRegistro v{QStringLiteral("VeiculoEquipamento"), {
        {vazio("fipe_codmodelo"), "Código FIPE do veículo não foi informado.", remedioVeiculo},
        {vazio("RENAVAM"), "Número do Renavam do veículo não foi informado.", remedioVeiculo},
        {vazio("codigo_bem_par"), "Veículo não possui código de Bem Patrimonial informado.", remedioVeiculo},
    }};
    return aplicar(v, cds);
}

bool HodometroHorimetro_MSG(ClientDataSet &cds)
{
    // Hodometer and hour-meter rows share only the patrimonial-code test with the vehicle file.
    static const VerificacaoRegistro v{QStringLiteral("HodometroHorimetro"), {
        {vazio("codigo_bem_par"), "Veículo não possui código de Bem Patrimonial informado.", remedioVeiculo},
    }};
    return aplicar(v, cds);
}

} // namespace TMSG
