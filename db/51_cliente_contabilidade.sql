-- The customer's accounting accounts: the chart of accounts and what
-- releases its accounts for customers, the company groups and accounting
-- parameters, the accounts per company and per order category, the package
-- that creates a customer's own analytic account, and the companies a
-- database user may use. Other parts of the module share these tables, so
-- everything here adds only what is missing.
CREATE SCHEMA IF NOT EXISTS pkg_parametro_cliente;

ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS codigo_empresa     numeric;
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS classificacao      varchar(30);
ALTER TABLE zepra_fis.conta_contabil ADD COLUMN IF NOT EXISTS tipo_classificacao varchar(1);
CREATE SEQUENCE IF NOT EXISTS zepra_fis.sq_conta_contabil START 1000;
-- The accounts released for customers.
CREATE TABLE IF NOT EXISTS zepra_fis.conta_contabil_cliente (
  codigo_conta_contabil numeric PRIMARY KEY
);
-- A head company and each of its branches.
CREATE TABLE IF NOT EXISTS zepra_fis.filial (
  codigo_empresa        numeric,
  codigo_empresa_filial numeric
);
-- The accounting parameters of a company: whether it uses analytic
-- accounts and creates one for each new customer, and of which
-- classification (the supplier's columns: db/52_fornecedor.sql).
CREATE TABLE IF NOT EXISTS zepra_fis.parametros (
  codigo_empresa numeric PRIMARY KEY
);
ALTER TABLE zepra_fis.parametros ADD COLUMN IF NOT EXISTS utiliza_contas_analiticas  numeric DEFAULT 0;
ALTER TABLE zepra_fis.parametros ADD COLUMN IF NOT EXISTS criar_conta_analit_cliente numeric DEFAULT 0;
ALTER TABLE zepra_fis.parametros ADD COLUMN IF NOT EXISTS tipo_classificacao_cliente varchar(1);
-- The accounting history texts.
CREATE TABLE IF NOT EXISTS zepra_fis.historico (
  id_historico numeric PRIMARY KEY,
  codigo_historico numeric UNIQUE,
  descricao varchar(100)
);

-- The customer's account in one company.
CREATE SEQUENCE IF NOT EXISTS zepra_fis.sq_parametro_cliente START 1000;
CREATE TABLE IF NOT EXISTS zepra_fis.parametro_cliente (
  id_parametro_cliente  numeric PRIMARY KEY,
  codigo_cliente        numeric NOT NULL,
  codigo_empresa        numeric NOT NULL,
  codigo_conta_contabil numeric
);
CREATE INDEX IF NOT EXISTS parametro_cliente_cliente ON zepra_fis.parametro_cliente (codigo_cliente);

-- The customer's account for the orders of one category, in one company or
-- (none) the company the order is entered in; one row per customer,
-- category and company.
CREATE SEQUENCE IF NOT EXISTS zepra_ven.sq_conta_categoria START 1000;
CREATE TABLE IF NOT EXISTS zepra_ven.conta_categoria (
  sequencial_conta_categoria  numeric PRIMARY KEY,
  sequencial_categoria_pedido numeric NOT NULL,
  codigo_cliente              numeric NOT NULL,
  codigo_conta_contabil       numeric,
  id_historico                numeric,
  codigo_empresa              numeric
);
DO $$BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ZEPRA_VEN.VEN1755_0007') THEN
    ALTER TABLE zepra_ven.conta_categoria ADD CONSTRAINT "ZEPRA_VEN.VEN1755_0007"
      UNIQUE NULLS NOT DISTINCT (codigo_cliente, sequencial_categoria_pedido, codigo_empresa);
  END IF;
END$$;

-- The companies each database user may use; a user without any row here
-- is not restricted.
CREATE TABLE IF NOT EXISTS zepra.usuario_empresa (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);
CREATE OR REPLACE FUNCTION zepra.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zepra.usuario_empresa u
                            WHERE upper(u.usuario) = upper(current_user) AND u.codigo_empresa = p_codigo_empresa)
                OR NOT EXISTS (SELECT 1 FROM zepra.usuario_empresa u WHERE upper(u.usuario) = upper(current_user))
              THEN 1 ELSE 0 END::numeric
$$;

-- 'S' when the customer has an account in the company: one of its own
-- there, or the linked account of the company's chart.
CREATE OR REPLACE FUNCTION pkg_parametro_cliente.existe_conta_contabil_cliente(p_codigo_empresa numeric,
                                                                              p_codigo_cliente numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zepra_fis.parametro_cliente p
                            WHERE p.codigo_cliente = p_codigo_cliente AND p.codigo_empresa = p_codigo_empresa
                              AND p.codigo_conta_contabil IS NOT NULL)
                OR EXISTS (SELECT 1 FROM zepra_fin.cliente c
                             JOIN zepra_fis.conta_contabil cc ON cc.codigo_conta_contabil = c.codigo_conta_contabil
                            WHERE c.codigo_cliente = p_codigo_cliente
                              AND (cc.codigo_empresa = p_codigo_empresa
                                   OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM zepra_fis.filial f
                                                             WHERE f.codigo_empresa_filial = p_codigo_empresa)))
              THEN 'S' ELSE 'N' END::varchar
$$;

-- 'S' when the customer row is linked to an account.
CREATE OR REPLACE FUNCTION pkg_parametro_cliente.existe_conta_vinculada(p_codigo_empresa numeric,
                                                                       p_codigo_cliente numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zepra_fin.cliente c
                            WHERE c.codigo_cliente = p_codigo_cliente AND c.codigo_conta_contabil IS NOT NULL)
              THEN 'S' ELSE 'N' END::varchar
$$;

-- A new analytic account for the customer under the synthetic account of
-- that number (in the company's chart reach), named after the customer,
-- released for customers and linked to the customer row.
CREATE OR REPLACE FUNCTION pkg_parametro_cliente.insere_conta_analitica_cliente(p_codigo_empresa numeric,
                                                                               p_codigo_cliente numeric,
                                                                               p_codigo_conta_sintetica numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_sintetica zepra_fis.conta_contabil%ROWTYPE;
  v_nome      varchar;
  v_filhos    numeric;
  v_id        numeric;
BEGIN
  SELECT cc.* INTO v_sintetica FROM zepra_fis.conta_contabil cc
   WHERE cc.conta = trim_scale(p_codigo_conta_sintetica)::text
     AND (cc.codigo_empresa = p_codigo_empresa
          OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM zepra_fis.filial f
                                    WHERE f.codigo_empresa_filial = p_codigo_empresa))
   ORDER BY cc.codigo_conta_contabil LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Conta sintética % não encontrada na empresa %.', p_codigo_conta_sintetica, p_codigo_empresa;
  END IF;
  SELECT c.razao_social INTO v_nome FROM zepra_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cliente % não encontrado.', p_codigo_cliente;
  END IF;
  SELECT count(*) INTO v_filhos FROM zepra_fis.conta_contabil WHERE codigo_conta_pai = v_sintetica.codigo_conta_contabil;
  v_id := nextval('zepra_fis.sq_conta_contabil');
  INSERT INTO zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai,
                                        codigo_empresa, classificacao, tipo_classificacao)
  VALUES (v_id, v_sintetica.conta || lpad((v_filhos + 1)::text, 4, '0'), v_nome, 1,
          v_sintetica.codigo_conta_contabil, v_sintetica.codigo_empresa,
          v_sintetica.classificacao || '.' || lpad((v_filhos + 1)::text, 4, '0'), v_sintetica.tipo_classificacao);
  INSERT INTO zepra_fis.conta_contabil_cliente (codigo_conta_contabil) VALUES (v_id);
  UPDATE zepra_fin.cliente SET codigo_conta_contabil = v_id WHERE codigo_cliente = p_codigo_cliente;
END
$$;
