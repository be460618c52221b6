-- Customer pre-registrations waiting for the office, the package that
-- turns one into an entity with its customer row, and the document
-- formatting the list shows.
CREATE SCHEMA IF NOT EXISTS zepra;
CREATE SCHEMA IF NOT EXISTS zepra_ven;
CREATE SCHEMA IF NOT EXISTS pkg_entidade;

CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_entidade_pre_cadastro;

CREATE TABLE IF NOT EXISTS zepra_ven.entidade_pre_cadastro (
  id_entidade_pre_cadastro numeric PRIMARY KEY DEFAULT nextval('zepra_ven.sq_entidade_pre_cadastro')
);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS id_entidade              numeric;
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS razao_social             varchar(100);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS fantasia                 varchar(100);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS endereco                 varchar(100);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS endereco_numero          varchar(10);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS endereco_complemento     varchar(60);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS endereco_bairro          varchar(60);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS cidade                   varchar(60);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS cep                      varchar(9);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS uf                       varchar(2);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS id_pais                  numeric;
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS e_mail                   varchar(100);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS caixa_postal             varchar(20);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS fone                     varchar(20);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS fax                      varchar(20);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS celular                  varchar(20);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS contato                  varchar(150);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS tipo_entidade            varchar(1);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS cpf_cnpj                 varchar(20);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS rg_inscricao             varchar(20);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS inscricao_municipal      varchar(20);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS data_cadastro            timestamp(0);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS data_nascimento          timestamp(0);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS situacao                 varchar(1) DEFAULT 'P';
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS data_efetivacao          timestamp(0);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS usuario_criacao_efetiva  varchar(30);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS data_cancelamento        timestamp(0);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS motivo_cancelamento      varchar(1000);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS sugestao_limite_credito  numeric;
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS sequencial_regiao_venda  numeric;
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS sequencial_tabela_preco  numeric;
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS codigo_representante     numeric;
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS observacao               varchar(1000);
ALTER TABLE zepra_ven.entidade_pre_cadastro ADD COLUMN IF NOT EXISTS usuario_criacao          varchar(30) DEFAULT upper(current_user);

-- The document with its punctuation, from its digits (zero-filled on the left).
CREATE OR REPLACE FUNCTION zepra.formata_cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_cnpj IS NULL THEN NULL ELSE
    substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' || substr(d, 9, 4) || '-' || substr(d, 13, 2)
  END
  FROM (SELECT lpad(right(regexp_replace(coalesce(p_cnpj, ''), '[^0-9]', '', 'g'), 14), 14, '0') AS d) x
$$;

CREATE OR REPLACE FUNCTION zepra.formata_cpf(p_cpf varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_cpf IS NULL THEN NULL ELSE
    substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2)
  END
  FROM (SELECT lpad(right(regexp_replace(coalesce(p_cpf, ''), '[^0-9]', '', 'g'), 11), 11, '0') AS d) x
$$;

-- The confirmation: a pending pre-registration becomes an entity holding
-- the customer role (entity row, customer row, kind row); the pre-
-- registration keeps the entity's id and is marked confirmed. Anything but
-- a pending row is refused, so two confirmations never make two entities.
CREATE OR REPLACE FUNCTION pkg_entidade.efetivar_pre_cadastro_cliente(p_id numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  p zepra_ven.entidade_pre_cadastro%ROWTYPE;
  v_id numeric;
  v_tipo numeric;
BEGIN
  SELECT * INTO p FROM zepra_ven.entidade_pre_cadastro WHERE id_entidade_pre_cadastro = p_id FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Pré Cadastro % não encontrado.', p_id;
  END IF;
  IF coalesce(p.situacao, ' ') <> 'P' THEN
    RAISE EXCEPTION 'O Pré Cadastro % não está pendente.', p_id;
  END IF;
  SELECT id_tipo_entidade INTO v_tipo FROM zepra_ven.tipo_entidade WHERE codigo_tipo_entidade = 1;
  v_id := nextval('zepra_ven.sq_entidade');
  INSERT INTO zepra_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, endereco, numero,
         complemento_endereco, bairro, cidade, cep, uf, id_pais, e_mail, caixa_postal, fone, fax, celular, contato,
         tipo_entidade, cpf_cnpj, rg_inscricao, inscricao_municipal, data_nascimento, data_cadastro, usuario,
         aprovacao, observacao, ativa, regime_especial, documento_temporario, simples_nacional,
         nao_contribuinte_icms, parte_relacionada, ignorar_consulta_sefaz)
  VALUES (v_id, v_id, p.razao_social, p.fantasia, p.endereco, p.endereco_numero, p.endereco_complemento,
         p.endereco_bairro, p.cidade, p.cep, p.uf, p.id_pais, p.e_mail, p.caixa_postal, p.fone, p.fax, p.celular,
         p.contato, p.tipo_entidade, p.cpf_cnpj, p.rg_inscricao, p.inscricao_municipal, p.data_nascimento,
         localtimestamp(0), upper(current_user), 'S', substr(p.observacao, 1, 200), 1, 0, 0, 0, 0, 0, 0);
  INSERT INTO zepra_fin.cliente (id_entidade, codigo_cliente, origem, sequencial_regiao_venda)
  VALUES (v_id, v_id, 'C', p.sequencial_regiao_venda);
  INSERT INTO zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
  VALUES (nextval('zepra_ven.sq_relacionamento_entidade'), v_id, v_tipo);
  UPDATE zepra_ven.entidade_pre_cadastro
     SET id_entidade = v_id, situacao = 'E', data_efetivacao = localtimestamp(0),
         usuario_criacao_efetiva = upper(current_user)
   WHERE id_entidade_pre_cadastro = p_id;
END $$;
