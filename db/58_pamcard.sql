-- The freight-card service: the integration registry (an API and its
-- resources), the log of every exchange, the card and bearer lists, and the
-- subcontracting settings of the configuration.
CREATE SCHEMA IF NOT EXISTS zepra_mat;

CREATE TABLE IF NOT EXISTS zepra_mat.integracao_api (
  id_integracao_api numeric PRIMARY KEY,
  nome              varchar(60) NOT NULL,
  url               varchar(255),
  usuario           varchar(100),
  senha             varchar(100)
);
CREATE TABLE IF NOT EXISTS zepra_mat.integracao_recurso (
  id_integracao_recurso numeric PRIMARY KEY,
  id_integracao_api     numeric REFERENCES zepra_mat.integracao_api (id_integracao_api),
  nome_recurso          varchar(60) NOT NULL,
  stored_procedure      varchar(255)
);
CREATE SEQUENCE IF NOT EXISTS zepra_mat.sq_integracao_log START 1000;
CREATE TABLE IF NOT EXISTS zepra_mat.integracao_log (
  id_integracao_log     numeric PRIMARY KEY,
  id_integracao_recurso numeric REFERENCES zepra_mat.integracao_recurso (id_integracao_recurso),
  timestamp_log         timestamp(0),
  identificador         varchar(60),
  chave                 numeric,
  situacao              varchar(255),
  json_retorno          text,
  mensagem_retorno      varchar(4000),
  resolve_integracao    numeric,
  json_envio            text
);

-- The three lists of the card and its bearer.
CREATE OR REPLACE VIEW zepra_fis.v_tipo_cartao AS
  SELECT * FROM (VALUES (1, 'CARTÃO FRETE'), (2, 'CARTÃO PEDÁGIO'), (3, 'CARTÃO FRETE E PEDÁGIO'))
         AS t ("Código", "Descrição");
CREATE OR REPLACE VIEW zepra_ven.v_operadora_celular AS
  SELECT * FROM (VALUES (1, 'VIVO'), (2, 'CLARO'), (3, 'TIM'), (4, 'OI'), (5, 'ALGAR'), (6, 'NEXTEL'))
         AS t ("ID", "Descrição");
CREATE OR REPLACE VIEW zepra_fis.v_tipo_propriedade AS
  SELECT * FROM (VALUES (1, 'PRÓPRIA'), (2, 'ALUGADA'), (3, 'CEDIDA'), (4, 'FINANCIADA'))
         AS t ("ID", "Descrição");

-- Subcontracting: the type rules by entity kind, and the payment defaults
-- of "Carta Frete" and "CIOT Manual".
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS cte_valida_cad_subcontratado numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS cte_codigo_empenho_cf        numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS cte_codigo_empenho_ciot      numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS cte_empresa_titulo_cf        numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS cte_especie_titulo_cf        numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS cte_empresa_titulo_ciot      numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS cte_especie_titulo_ciot      numeric;

-- The card's status as the look-up writes it: the service's text, " - ",
-- the date and time of the look-up.
ALTER TABLE zepra_ven.transportadora ALTER COLUMN status TYPE varchar(100);
