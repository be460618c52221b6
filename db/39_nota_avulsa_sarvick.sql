-- What the Sarvick stand-alone invoice reads besides the shared columns: the
-- document's payment condition and collection kind, and the observations a
-- tax of a nature of operation prints with.
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS id_especie_cobranca           numeric;

CREATE TABLE IF NOT EXISTS zepra_mat.observacao_imposto (
  id_observacao_imposto numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.observacao_imposto ADD COLUMN IF NOT EXISTS sequencial_natureza_operacao numeric;
ALTER TABLE zepra_mat.observacao_imposto ADD COLUMN IF NOT EXISTS codigo_tipo_imposto          numeric;
ALTER TABLE zepra_mat.observacao_imposto ADD COLUMN IF NOT EXISTS observacao                   varchar(4000);
