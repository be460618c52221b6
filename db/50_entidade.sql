-- The entity registry: the entity row with every column the list and the
-- edit form read and write, its kinds and role rows, the user's set-up of
-- kinds, e-mails, phones, countries and postcodes, and the records written by
-- a taxpayer-registry consultation. Other parts of the module share these tables,
-- so everything here adds only what is missing.
CREATE SCHEMA IF NOT EXISTS zepra_ven;
CREATE SCHEMA IF NOT EXISTS zepra_fin;
CREATE SCHEMA IF NOT EXISTS zepra_mat;
CREATE SCHEMA IF NOT EXISTS zepra_fis;
CREATE SCHEMA IF NOT EXISTS zepra_rh;
CREATE SCHEMA IF NOT EXISTS zepra_pec;
CREATE SCHEMA IF NOT EXISTS zepra_coop;
CREATE SCHEMA IF NOT EXISTS zepra_fro;

-- Configuration read by the registry.
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS utiliza_telemarketing        numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS obrigatoriedade_telefone     numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS entidade_inicio_valida_email timestamp(0);
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS analise_credito_terceiros    numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS utiliza_controle_cnpj_temp   numeric;
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS validar_endereco_cliente     numeric;

-- Countries (the Brazilian code is 55) and postcodes with their cities. A
-- postcode names its city by ID_CIDADE; the validity check of the address
-- joins on the city's CODIGO instead, so both exist.
CREATE TABLE IF NOT EXISTS zepra_fis.pais (
  id_pais numeric PRIMARY KEY
);
ALTER TABLE zepra_fis.pais ADD COLUMN IF NOT EXISTS codigo_pais numeric;
ALTER TABLE zepra_fis.pais ADD COLUMN IF NOT EXISTS descricao   varchar(60);

CREATE TABLE IF NOT EXISTS zepra_fin.cidade (
  id_cidade numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.cidade ADD COLUMN IF NOT EXISTS codigo    numeric;
ALTER TABLE zepra_fin.cidade ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE zepra_fin.cidade ADD COLUMN IF NOT EXISTS uf        varchar(2);

CREATE TABLE IF NOT EXISTS zepra_fin.cep (
  cep varchar(9) PRIMARY KEY
);
ALTER TABLE zepra_fin.cep ADD COLUMN IF NOT EXISTS logradouro    varchar(100);
ALTER TABLE zepra_fin.cep ADD COLUMN IF NOT EXISTS bairro        varchar(60);
ALTER TABLE zepra_fin.cep ADD COLUMN IF NOT EXISTS codigo_cidade numeric;

-- The entity. A registered entity (one with a legal form) must carry a
-- document; the constraint's name is what the edit form recognises.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_entidade;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS codigo_entidade              numeric;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS id_setup_tipo_cadastro       numeric;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS fantasia                     varchar(100);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS endereco                     varchar(100);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS numero                       varchar(10);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS bairro                       varchar(60);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS cidade                       varchar(60);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS cep                          varchar(9);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS uf                           varchar(2);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS e_mail                       varchar(100);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS caixa_postal                 varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS fone                         varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS fax                          varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS tipo_entidade                varchar(1);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS cpf_cnpj                     varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS rg_inscricao                 varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS inscricao_municipal          varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS aprovacao                    varchar(1);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS data_validade                timestamp(0);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS observacao                   varchar(200);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS codigo_antigo                varchar(30);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS ierg                         varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS celular                      varchar(20);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS contato                      varchar(150);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS comissao                     numeric;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS data_nascimento              timestamp(0);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS data_cadastro                timestamp(0);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS usuario                      varchar(30);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS regime_especial              numeric DEFAULT 0;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS complemento_endereco         varchar(60);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS documento_temporario         numeric DEFAULT 0;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS id_pais                      numeric;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS simples_nacional             numeric DEFAULT 0;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS numero_rg                    varchar(20);
-- The password of the entity's sender e-mail account: kept in the row, never
-- shown or changed by the registry's screens.
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS senha_email_remetente        varchar(100);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS codigo_cnae                  varchar(10);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS nao_contribuinte_icms        numeric DEFAULT 0;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS parte_relacionada            numeric DEFAULT 0;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS ativa                        numeric DEFAULT 1;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS ignorar_consulta_sefaz       numeric DEFAULT 0;
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS data_bloqueio_desbloqueio    timestamp(0);
ALTER TABLE zepra_ven.entidade ADD COLUMN IF NOT EXISTS usuario_bloqueio_desbloqueio varchar(30);
DO $$BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_VEN.VEN0580_0009') THEN
    ALTER TABLE zepra_ven.entidade ADD CONSTRAINT "ZEPRA_VEN.VEN0580_0009"
      CHECK (tipo_entidade IS NULL OR cpf_cnpj IS NOT NULL);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'entidade_codigo_entidade_key') THEN
    ALTER TABLE zepra_ven.entidade ADD CONSTRAINT entidade_codigo_entidade_key UNIQUE (codigo_entidade);
  END IF;
END$$;
-- The entity list's search by the start of a name (LIKE 'X%'); the database's
-- collation is not C, so the index takes the pattern operator class.
CREATE INDEX IF NOT EXISTS entidade_nome_prefixo ON zepra_ven.entidade (nome varchar_pattern_ops);

-- Kinds of entity and the kinds each entity holds. The kind of a kind row is
-- checked at commit: a role form may write the kind row before the kind.
CREATE TABLE IF NOT EXISTS zepra_ven.tipo_entidade (
  id_tipo_entidade numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.tipo_entidade ADD COLUMN IF NOT EXISTS codigo_tipo_entidade numeric;
ALTER TABLE zepra_ven.tipo_entidade ADD COLUMN IF NOT EXISTS descricao            varchar(60);
ALTER TABLE zepra_ven.tipo_entidade ADD COLUMN IF NOT EXISTS ativado              numeric DEFAULT 1;

INSERT INTO zepra_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao, ativado)
VALUES (101, 1, 'CLIENTE', 1), (102, 2, 'AGENTE', 1), (103, 3, 'FORNECEDOR', 1), (104, 4, 'TRANSPORTADORA', 1),
       (105, 5, 'PECUARISTA', 1), (106, 6, 'ASSESSOR PECUÁRIO', 1), (107, 7, 'FUNCIONÁRIO', 1),
       (109, 9, 'COOPERADO', 1), (110, 10, 'TERCEIRO', 1)
ON CONFLICT (id_tipo_entidade) DO NOTHING;

CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_relacionamento_entidade START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.relacionamento_entidade (
  id_relacionamento_entidade numeric PRIMARY KEY,
  id_entidade      numeric NOT NULL REFERENCES zepra_ven.entidade (id_entidade),
  id_tipo_entidade numeric NOT NULL REFERENCES zepra_ven.tipo_entidade (id_tipo_entidade)
                   DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX IF NOT EXISTS relacionamento_entidade_entidade ON zepra_ven.relacionamento_entidade (id_entidade);

-- Rights per database user and kind.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_setup_entidade START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.setup_entidade (
  id_setup_entidade numeric PRIMARY KEY
);
ALTER TABLE zepra_ven.setup_entidade ADD COLUMN IF NOT EXISTS username  varchar(30);
ALTER TABLE zepra_ven.setup_entidade ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_item_setup_entidade START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.item_setup_entidade (
  id_item_setup_entidade numeric PRIMARY KEY,
  id_setup_entidade numeric NOT NULL REFERENCES zepra_ven.setup_entidade (id_setup_entidade) ON DELETE CASCADE,
  id_tipo_entidade  numeric NOT NULL REFERENCES zepra_ven.tipo_entidade (id_tipo_entidade)
);
ALTER TABLE zepra_ven.item_setup_entidade ADD COLUMN IF NOT EXISTS permissao_cadastro  numeric DEFAULT 0;
ALTER TABLE zepra_ven.item_setup_entidade ADD COLUMN IF NOT EXISTS permissao_aprovacao numeric DEFAULT 0;
ALTER TABLE zepra_ven.item_setup_entidade ADD COLUMN IF NOT EXISTS permissao_full      numeric DEFAULT 0;
ALTER TABLE zepra_ven.item_setup_entidade ADD COLUMN IF NOT EXISTS altera_cpf_cnpj     numeric DEFAULT 0;

-- E-mails and phones of an entity. They are written as soon as they are
-- typed, inside the edit form's transaction, possibly before the entity row
-- itself: the entity is checked at commit.
-- Kind 'FA' is the billing address.
CREATE TABLE IF NOT EXISTS zepra_ven.tipo_email (
  codigo varchar(2) PRIMARY KEY,
  descricao varchar(60)
);
INSERT INTO zepra_ven.tipo_email (codigo, descricao)
VALUES ('FA', 'FATURAMENTO'), ('CO', 'COMERCIAL'), ('FI', 'FINANCEIRO'), ('NF', 'NOTA FISCAL ELETRÔNICA')
ON CONFLICT (codigo) DO NOTHING;
CREATE OR REPLACE VIEW zepra_ven.v_tipo_email AS SELECT codigo, descricao FROM zepra_ven.tipo_email;

CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_entidade_email START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.entidade_email (
  id_entidade_email numeric PRIMARY KEY,
  id_entidade numeric NOT NULL REFERENCES zepra_ven.entidade (id_entidade) DEFERRABLE INITIALLY DEFERRED,
  tipo_mail   varchar(2),
  email       varchar(200)
);
CREATE INDEX IF NOT EXISTS entidade_email_entidade ON zepra_ven.entidade_email (id_entidade);

-- Phones (telemarketing installations).
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_telefone_entidade START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.telefone_entidade (
  id_telefone_entidade numeric PRIMARY KEY,
  id_entidade     numeric NOT NULL REFERENCES zepra_ven.entidade (id_entidade) DEFERRABLE INITIALLY DEFERRED,
  tipo_telefone   varchar(2),
  ddi             numeric,
  ddd             numeric,
  numero_telefone numeric
);
CREATE INDEX IF NOT EXISTS telefone_entidade_entidade ON zepra_ven.telefone_entidade (id_entidade);

-- Related parties: an entity listed here keeps its flag.
CREATE TABLE IF NOT EXISTS zepra_ven.entidade_parte_relacionada (
  id_entidade_parte_relacionada numeric PRIMARY KEY,
  id_entidade numeric NOT NULL
);

-- Role rows. Each repeats the entity's identity, document and address.
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS tipo_pessoa                 varchar(1);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cgc                         varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS inscricao_estadual          varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS razao_social                varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS nome_fantazia               varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cep                         varchar(9);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS endereco                    varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS numero                      varchar(10);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS bairro                      varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cidade                      varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS uf                          varchar(2);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS caixa_postal                varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS e_mail                      varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS fone                        varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS fax                         varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS codigo_cidade               numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS origem                      varchar(1) DEFAULT 'C';
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS data_cadastro               timestamp(0);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_modelo_rotulo    numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_regiao_venda     numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS endereco_cobranca           varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS bairro_cobranca             varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cidade_cobranca             varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS uf_cobranca                 varchar(2);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cep_cobranca                varchar(9);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS e_mail_cobranca             varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS fone_cobranca               varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS fax_cobranca                varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS caixa_postal_cobranca       varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS suframa                     varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS limite_credito              numeric(15,2);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cgc_matriz                  varchar(20);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_tipo_cliente     numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS contato                     varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS cargo_contato               varchar(60);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS tipo_troca                  varchar(1);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_tabela_preco     numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS observacao                  varchar(200);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS ponto_referencia            varchar(100);
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS codigo_cidade_cobranca      numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS quebra_nota_itens           numeric;
ALTER TABLE zepra_fin.cliente ADD COLUMN IF NOT EXISTS quebra_nota_linha           numeric;
CREATE OR REPLACE VIEW zepra_fin.v_cliente AS SELECT c.* FROM zepra_fin.cliente c;

CREATE TABLE IF NOT EXISTS zepra_mat.fornecedor (
  id_entidade numeric PRIMARY KEY
);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_fornecedor  numeric;
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS tipo_pessoa        varchar(1);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS cgc                varchar(20);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS razao_social       varchar(100);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS nome_fantasia      varchar(100);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS cep                varchar(9);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS endereco           varchar(100);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS numero             varchar(10);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS bairro             varchar(60);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS cidade             varchar(60);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS uf                 varchar(2);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS caixa_postal       varchar(20);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS e_mail             varchar(100);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS fone               varchar(20);
ALTER TABLE zepra_mat.fornecedor ADD COLUMN IF NOT EXISTS fax                varchar(20);

-- Employees ('PR') and third parties ('TR'), one row per employment; a
-- system user's row carries the user's flags.
CREATE SEQUENCE IF NOT EXISTS zepra_rh.sq_funcionario START 1000;
CREATE TABLE IF NOT EXISTS zepra_rh.funcionario (
  codigo_funcionario numeric PRIMARY KEY
);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_funcionario             numeric;
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS username                       varchar(30);
-- Most employees and every third party have no login of their own.
ALTER TABLE zepra_rh.funcionario ALTER COLUMN username DROP NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS funcionario_codigo ON zepra_rh.funcionario (codigo_funcionario);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS id_entidade                    numeric;
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric;
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS tipo                           varchar(2);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS nome                           varchar(100);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS data_nascimento                timestamp(0);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS data_admissao                  timestamp(0);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS data_demissao                  timestamp(0);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS situacao                       varchar(1);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS nome_mae                       varchar(100);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS numero_pis                     varchar(20);
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_incluir_agente         numeric;
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_efetivar_pre_cad_entid numeric;
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_bloquear_entidade      numeric;
ALTER TABLE zepra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_desbloquear_entidade   numeric;
CREATE INDEX IF NOT EXISTS funcionario_entidade ON zepra_rh.funcionario (id_entidade);

ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS codigo_representante  numeric;
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS tipo_pessoa           varchar(1);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS cgc_cpf               varchar(20);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS inscricao_estadual_rg varchar(20);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS razao_social          varchar(100);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS nome_fantasia         varchar(100);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS cep                   varchar(9);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS endereco              varchar(100);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS numero                varchar(10);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS bairro                varchar(60);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS cidade                varchar(60);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS uf                    varchar(2);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS caixa_postal          varchar(20);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS e_mail                varchar(100);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS fone                  varchar(20);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS fax                   varchar(20);
ALTER TABLE zepra_fin.representante ADD COLUMN IF NOT EXISTS fone_celular          varchar(20);

CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_transportadora START 1000;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS razao_social              varchar(100);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS endereco                  varchar(100);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS numero                    varchar(10);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS bairro                    varchar(60);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS cidade                    varchar(60);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS cep                       varchar(9);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS uf                        varchar(2);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS cgc                       varchar(20);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS inscricao_estadual        varchar(20);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS telefone                  varchar(20);
ALTER TABLE zepra_ven.transportadora ADD COLUMN IF NOT EXISTS fax                       varchar(20);

CREATE SEQUENCE IF NOT EXISTS zepra_pec.sq_assessor_pecuario START 1000;
CREATE TABLE IF NOT EXISTS zepra_pec.assessor_pecuario (
  id_assessor_pecuario numeric PRIMARY KEY
);
ALTER TABLE zepra_pec.assessor_pecuario ADD COLUMN IF NOT EXISTS id_entidade      numeric;
ALTER TABLE zepra_pec.assessor_pecuario ADD COLUMN IF NOT EXISTS id_tipo_comissao numeric;

CREATE SEQUENCE IF NOT EXISTS zepra_pec.sq_pecuarista START 1000;
CREATE TABLE IF NOT EXISTS zepra_pec.pecuarista (
  id_pecuarista numeric PRIMARY KEY
);
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE zepra_pec.pecuarista ADD COLUMN IF NOT EXISTS cpf_cnpj    varchar(20);

CREATE SEQUENCE IF NOT EXISTS zepra_coop.sq_cooperado START 1000;
CREATE TABLE IF NOT EXISTS zepra_coop.cooperado (
  id_cooperado numeric PRIMARY KEY
);
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE zepra_coop.cooperado ADD COLUMN IF NOT EXISTS matricula   varchar(20);

-- Vehicle owners of the fleet: a person owning a vehicle needs a birth date.
CREATE TABLE IF NOT EXISTS zepra_fro.proprietario (
  id_proprietario numeric PRIMARY KEY
);
ALTER TABLE zepra_fro.proprietario ADD COLUMN IF NOT EXISTS cnpj_cpf varchar(20);
ALTER TABLE zepra_fro.proprietario ADD COLUMN IF NOT EXISTS nome     varchar(100);

-- Records of a taxpayer-registry consultation against a customer.
CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_ocorrencia_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS codigo_cliente  numeric;
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS data            timestamp(0);
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS tipo_consulta   varchar(1);
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS tipo_ocorrencia numeric;
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS historico       varchar(4000);
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS data_criacao    timestamp(0);
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS usuario         varchar(30);
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS nome_arquivo    varchar(200);
ALTER TABLE zepra_fin.ocorrencia_cliente ADD COLUMN IF NOT EXISTS arquivo         text;

CREATE SEQUENCE IF NOT EXISTS zepra_fin.sq_historico_bloqueio_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric PRIMARY KEY
);
ALTER TABLE zepra_fin.historico_bloqueio_cliente ADD COLUMN IF NOT EXISTS data           timestamp(0);
ALTER TABLE zepra_fin.historico_bloqueio_cliente ADD COLUMN IF NOT EXISTS motivo         varchar(200);
ALTER TABLE zepra_fin.historico_bloqueio_cliente ADD COLUMN IF NOT EXISTS tipo           varchar(1);
ALTER TABLE zepra_fin.historico_bloqueio_cliente ADD COLUMN IF NOT EXISTS codigo_cliente numeric;
ALTER TABLE zepra_fin.historico_bloqueio_cliente ADD COLUMN IF NOT EXISTS usuario        varchar(30);
ALTER TABLE zepra_fin.historico_bloqueio_cliente ADD COLUMN IF NOT EXISTS tipo_motivo    numeric;

-- ZEPRA_MAT.CNPJ: 'S' when the text's fourteen digits carry valid check
-- digits, 'N' otherwise (also for another number of digits).
CREATE OR REPLACE FUNCTION zepra_mat.cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := regexp_replace(coalesce(p_cnpj, ''), '[^0-9]', '', 'g');
  pesos1 int[] := ARRAY[5,4,3,2,9,8,7,6,5,4,3,2];
  pesos2 int[] := ARRAY[6,5,4,3,2,9,8,7,6,5,4,3,2];
  soma int;
  dv int;
BEGIN
  IF length(d) <> 14 THEN RETURN 'N'; END IF;
  soma := 0;
  FOR i IN 1..12 LOOP soma := soma + substr(d, i, 1)::int * pesos1[i]; END LOOP;
  dv := CASE WHEN soma % 11 < 2 THEN 0 ELSE 11 - soma % 11 END;
  IF dv <> substr(d, 13, 1)::int THEN RETURN 'N'; END IF;
  soma := 0;
  FOR i IN 1..13 LOOP soma := soma + substr(d, i, 1)::int * pesos2[i]; END LOOP;
  dv := CASE WHEN soma % 11 < 2 THEN 0 ELSE 11 - soma % 11 END;
  IF dv <> substr(d, 14, 1)::int THEN RETURN 'N'; END IF;
  RETURN 'S';
END $$;
