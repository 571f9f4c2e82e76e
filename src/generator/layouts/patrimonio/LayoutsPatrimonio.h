#pragma once
// The writers of the asset layouts (subject "Patrimônio"), in the order GERA_PATRIMONIO runs
// them. Bem and VeiculoEquipamento are sent in every fiscal year; the others exist from fiscal
// year 2015 and write no file before it (ComumPatrimonio.h).
class GeradorArquivos;

// The assets: registry, opening balances, tagging, assets of others and their write-offs.
void Bem(GeradorArquivos &g);
void SaldoAnteriorBem(GeradorArquivos &g);
void TombamentoBem(GeradorArquivos &g);
void PropriedadeBemTerceiro(GeradorArquivos &g);
void BaixaPropriedadeBemTerceiro(GeradorArquivos &g);

// Real estate.
void MedidaImovel(GeradorArquivos &g);
void ImovelXMatricula(GeradorArquivos &g);

// Sectors and where movable assets are.
void SetorBemPatrimonial(GeradorArquivos &g);
void VinculacaoSetor(GeradorArquivos &g);
void LocalizacaoBemMovel(GeradorArquivos &g);

// Vehicles.
void VeiculoEquipamento(GeradorArquivos &g);

// Movements and the commitments that bought the assets.
void MovimentacaoBem(GeradorArquivos &g);
void EmpenhoBemPatrimonial(GeradorArquivos &g);
void EstornoEmpenhoBemPatrimonial(GeradorArquivos &g);

// Sent empty from 2015.
void BemCisaoFusao(GeradorArquivos &g);
void CoordenadaGeografica(GeradorArquivos &g);
void EstornoMovimentacaoBem(GeradorArquivos &g);
void InventarioBem(GeradorArquivos &g);
void LocalizacaoImovel(GeradorArquivos &g);
void TerrenoXEdificacao(GeradorArquivos &g);
