-- The producer roles. The cooperative member's row: admission, how the
-- cooperative pays him, his account, share-capital quota and register entry.
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS codigo_cooperado          numeric;
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS data_admissao             date;
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS data_desligamento         date;
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS tipo_carreto              varchar(1);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS codigo_antigo             varchar(20);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS fornecedor_nao_cooperado  numeric(1);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS forma_pagamento           varchar(1);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS codigo_banco              numeric;
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS agencia                   varchar(10);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS codigo_agencia            varchar(10);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS conta_corrente            varchar(20);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS codigo_conta_contabil     numeric;
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS favorecido                varchar(100);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS numero_matricula          varchar(20);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS numero_livro              varchar(10);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS numero_folha              varchar(10);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS valor_cota_capital_social numeric(15, 2);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS observacao                varchar(2000);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS tipo_pessoa               varchar(1);

-- The livestock adviser: the commission type he earns and how it is closed.
CREATE TABLE IF NOT EXISTS zepra_pec.tipo_comissao (
  id_tipo_comissao numeric PRIMARY KEY,
  descricao        varchar(60)
);
CREATE TABLE IF NOT EXISTS zepra_fin.tipo_fechamento_comissao (
  id_tipo_fechamento_comissao numeric PRIMARY KEY,
  descricao                   varchar(60)
);
ALTER TABLE zepra_pec.assessor_pecuario ADD COLUMN IF NOT EXISTS id_tipo_fechamento_comissao numeric;
