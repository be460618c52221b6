-- Bank slips and trade bills of the outgoing invoices: what they read of the
-- receivable titles and the marks they write.
CREATE SCHEMA IF NOT EXISTS zepra_fin;
CREATE SCHEMA IF NOT EXISTS zepra_ven;

-- The slip's bank number and the printed mark 'I'; the bill's state: 'G'
-- generated, 'I' printed.
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS numero_titulo_banco numeric;
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS situacao            varchar(1);
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS situacao_duplicata  varchar(1);
-- A title kept in units of an index: its value is the units.
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_indice       numeric;
-- Interest of a day late, as a share of the value.
ALTER TABLE zepra_fin.titulo_receber ADD COLUMN IF NOT EXISTS mora                numeric;

-- The slip's fee: charged on titles below the smallest value; the kind's note.
ALTER TABLE zepra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS valor_minimo_boleto numeric(15,2);
ALTER TABLE zepra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS taxa_adicional      numeric(15,2);
ALTER TABLE zepra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS observacao          varchar(100);
-- 'CA' titles print as bills.
ALTER TABLE zepra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS tipo                varchar(2);

-- Greater than 0: the plant is a cooperative, whose slips list the invoices.
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS codigo_cooperativa numeric;

-- Index values by date; the value of a day is the latest one on or before it.
CREATE TABLE IF NOT EXISTS zepra_fin.indice_valor (
  codigo_indice numeric NOT NULL,
  data          timestamp(0) NOT NULL,
  valor         numeric NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);

CREATE OR REPLACE FUNCTION zepra_fin.valor_indice(p_indice numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT v.valor FROM zepra_fin.indice_valor v
   WHERE v.codigo_indice = p_indice AND v.data <= p_data
   ORDER BY v.data DESC LIMIT 1
$$;

-- Collection instructions of a title; campo_modificacao 'A' is the
-- commercial agreement.
CREATE TABLE IF NOT EXISTS zepra_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS descricao         varchar(60);
ALTER TABLE zepra_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1);

CREATE TABLE IF NOT EXISTS zepra_fin.instrucao_titulo (
  id_instrucao_titulo numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.instrucao_titulo ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric;
ALTER TABLE zepra_fin.instrucao_titulo ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca numeric;

-- Order items, as far as the contractual discount.
CREATE TABLE IF NOT EXISTS zepra_ven.item_pedido (
  id_item_pedido numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS sequencial_pedido   numeric;
ALTER TABLE zepra_ven.item_pedido ADD COLUMN IF NOT EXISTS desconto_contratual numeric;

-- Point-of-sale sales: the rural property a title was sold to.
CREATE TABLE IF NOT EXISTS zepra_fin.venda_pdv (
  id_venda_pdv numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.venda_pdv ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric;
ALTER TABLE zepra_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS id_venda_pdv numeric;

-- Payment conditions and their installments (days after the issue).
CREATE TABLE IF NOT EXISTS zepra_ven.condicao_pagamento (
  codigo_condicao_pagamento numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.condicao_pagamento ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS zepra_ven.parcela_condicao (
  codigo_condicao_pagamento numeric NOT NULL,
  parcela                   numeric NOT NULL,
  PRIMARY KEY (codigo_condicao_pagamento, parcela)
);
ALTER TABLE zepra_ven.parcela_condicao ADD COLUMN IF NOT EXISTS quantidade_dias numeric;
ALTER TABLE zepra_ven.pedido ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento numeric;
ALTER TABLE zepra_mat.nota_saida ADD COLUMN IF NOT EXISTS desconto numeric(15,2);
