#pragma once
// The writers of the procurement layouts (subject "Licitações"), in the order GERA_LICITACOES
// runs them. Each writes at most one file through the run's file operations; the processes
// each layout takes are chosen as SelecaoLicitacoes.h says.
class GeradorArquivos;

// The process: its situation, its discarding, the budget classification and price map of its
// items, the publications of its notice, legal opinions, commission and agreements.
void SituacaoLicitacao(GeradorArquivos &g);
void DescarteLicitacao(GeradorArquivos &g);
// The number and the notice of the process, which the daily package sends.
void NumeroLicitacao(GeradorArquivos &g);
void Licitacao(GeradorArquivos &g);
void LicitacaoXFuncionalProgramatica(GeradorArquivos &g);
void MapaEditalLicitacao(GeradorArquivos &g);
void PublicacaoEditalLicitacao(GeradorArquivos &g);
void PublicacaoEditalLicitacaoMural(GeradorArquivos &g);
void ParecerLicitacao(GeradorArquivos &g);
void LicitacaoXConvenio(GeradorArquivos &g);
void LicitacaoXAcao(GeradorArquivos &g);
void ComponenteComissaoLicitacao(GeradorArquivos &g);
void LicitacaoXConvenioSIT(GeradorArquivos &g);

// Who took part and what came out of it.
void ParticipanteLicitacao(GeradorArquivos &g);
void ConvidadoLicitacao(GeradorArquivos &g);
void SituacaoParticipanteLicitacao(GeradorArquivos &g);
void QuadroSocietario(GeradorArquivos &g);
void PropostaLicitacao(GeradorArquivos &g);
void VencedorLicitacao(GeradorArquivos &g);
void CancelamentoVencedorLicitacao(GeradorArquivos &g);
void Certidao(GeradorArquivos &g);
