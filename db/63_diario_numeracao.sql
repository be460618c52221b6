-- The numbers handed to an output. A row is written and committed before the
-- pages of a document that takes a number go out, on a connection of its
-- own, and closed by the document's record in the same transaction: a number
-- here is never given again, whatever dies when.
--   'A' handed to an output, the record not committed (yet, or ever)
--   'R' recorded with its document
--   'F' the output failed: a gap, nothing recorded
--   'V' left unrecorded by a run that died, and named to a user since
CREATE SEQUENCE IF NOT EXISTS zepra_mat.sq_diario_numeracao;
CREATE TABLE IF NOT EXISTS zepra_mat.diario_numeracao (
  id_diario_numeracao numeric PRIMARY KEY
);
-- The counter the number came from: 'NOTA_SAIDA_SEQUENCIA', or the series
-- of a layout that numbers from the documents themselves.
ALTER TABLE zepra_mat.diario_numeracao ADD COLUMN IF NOT EXISTS contador       varchar(30);
ALTER TABLE zepra_mat.diario_numeracao ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE zepra_mat.diario_numeracao ADD COLUMN IF NOT EXISTS numero         numeric;
-- The document: its table and key.
ALTER TABLE zepra_mat.diario_numeracao ADD COLUMN IF NOT EXISTS documento      varchar(30);
ALTER TABLE zepra_mat.diario_numeracao ADD COLUMN IF NOT EXISTS chave          numeric;
ALTER TABLE zepra_mat.diario_numeracao ADD COLUMN IF NOT EXISTS situacao       char(1);
ALTER TABLE zepra_mat.diario_numeracao ADD COLUMN IF NOT EXISTS data_entrega   timestamp(0);
CREATE INDEX IF NOT EXISTS diario_numeracao_contador
  ON zepra_mat.diario_numeracao (contador, codigo_empresa, numero);
CREATE INDEX IF NOT EXISTS diario_numeracao_aberto
  ON zepra_mat.diario_numeracao (situacao) WHERE situacao = 'A';
